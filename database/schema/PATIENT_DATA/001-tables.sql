-- Tables of PATIENT_DATA, with every column the client reads or writes.

CREATE TABLE PATIENT_DATA..tbAdmDisposition (
    DispositionID TEXT,
    Disposition TEXT,
    Status NUMERIC
);

CREATE TABLE PATIENT_DATA..tbAdmLastNumber (
    opdID NUMERIC
);

CREATE TABLE PATIENT_DATA..tbAdmResult (
    ResultID TEXT,
    Result TEXT,
    Status NUMERIC
);

CREATE TABLE PATIENT_DATA..tbHospitalInfo (
    Company TEXT,
    ClientName TEXT,
    Address1 TEXT,
    scdgetipdprice INTEGER,
    ByGeneric INTEGER,
    PhoneNum TEXT,
    ExDiscCashSupply TEXT,
    AllowZeroOnHand INTEGER,
    AllowPriceChange INTEGER,
    CompanyMarkup TEXT,
    isPharmaOptDiscountType INTEGER,
    isValidateCardNumber INTEGER,
    isMarkUpGroup INTEGER,
    isEmpOutPrice INTEGER,
    dtWeekendStartMarkup DATETIME,
    dtWeekendEndMarkup DATETIME,
    OPDPassword TEXT
);

CREATE TABLE PATIENT_DATA..tbMaster (
    HospNum TEXT,
    LastName TEXT,
    FirstName TEXT,
    MiddleName TEXT,
    HouseStreet TEXT,
    Barangay TEXT,
    ZipCode TEXT,
    BirthDate DATE,
    Age NUMERIC,
    CivilStatus TEXT,
    Cellnum TEXT,
    Telnum TEXT,
    Email TEXT,
    Sex TEXT,
    Occupation TEXT,
    PWDID TEXT,
    CardNumber TEXT,
    SeniorCitizen INTEGER
);

CREATE TABLE PATIENT_DATA..tbMaster2 (
    Hospnum TEXT,
    Birthplace TEXT,
    Nationalityid TEXT,
    Religionid TEXT
);

CREATE TABLE PATIENT_DATA..tbMasterAllergies (
    Hospnum TEXT,
    AllergyID1 TEXT,
    AllergyID2 TEXT,
    AllergyID3 TEXT,
    AllergyID4 TEXT,
    AllergyID5 TEXT,
    AllergyID6 TEXT,
    AllergyID7 TEXT,
    AllergyID8 TEXT,
    AllergyID9 TEXT,
    AllergyID10 TEXT,
    AllergyID11 TEXT,
    AllergyID12 TEXT,
    "Others" TEXT
);

CREATE TABLE PATIENT_DATA..tbOutPatient (
    Hospnum TEXT,
    Idnum TEXT,
    AdmDate DATETIME,
    AccountNum TEXT,
    Userid TEXT,
    isHemodialysis INTEGER,
    DoctorID1 TEXT,
    OPDStatus TEXT,
    HemoNum TEXT,
    DcrDate DATETIME,
    BillingDate DATETIME,
    PatientType TEXT,
    ERNUM TEXT,
    Latecharges INTEGER
);

CREATE TABLE PATIENT_DATA..tbOutPatientHistory (
    idnum TEXT,
    chiefcomplaints TEXT,
    findings TEXT
);

CREATE TABLE PATIENT_DATA..tbPatient (
    Idnum TEXT,
    HospNum TEXT,
    AccountNum TEXT,
    BillingDate DATETIME,
    DcrDate DATETIME,
    AdmDate DATETIME,
    Roomid TEXT,
    Userid TEXT,
    isHemoDialysis INTEGER,
    Recordstatus TEXT,
    ResultID TEXT,
    Latecharges INTEGER,
    PharmaSeniorDiscounted INTEGER,
    AttendingDr1 TEXT
);

CREATE TABLE PATIENT_DATA..tbpatient2 (
    idnum TEXT,
    OkeyCS INTEGER,
    OkeyPH INTEGER,
    DietID TEXT,
    Okeylab INTEGER,
    Okeyxray INTEGER,
    Okeyultra INTEGER,
    okeymri INTEGER,
    okeymammo INTEGER,
    OkeyDI INTEGER
);
