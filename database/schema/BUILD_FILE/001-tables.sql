-- Tables of BUILD_FILE, with every column the client reads or writes.

CREATE TABLE BUILD_FILE..tbCoCivilStatus (
    CivilStatusid TEXT,
    CivilStatus TEXT
);

CREATE TABLE BUILD_FILE..tbCoCompany (
    AccountNum TEXT,
    Company TEXT,
    MarkupIn NUMERIC,
    MarkupOut NUMERIC
);

CREATE TABLE BUILD_FILE..tbCoDiet (
    DietID TEXT,
    Diet TEXT
);

CREATE TABLE BUILD_FILE..tbCoDoctor (
    DoctorID TEXT
);

CREATE TABLE BUILD_FILE..tbcoHolidays (
    HolidayDate DATE,
    isFixed INTEGER
);

CREATE TABLE BUILD_FILE..tbcoLabExam (
    LabExamID TEXT,
    LabSectionID TEXT
);

CREATE TABLE BUILD_FILE..tbcoLabSpecimen (
    SpecimenID TEXT,
    Specimen TEXT
);

CREATE TABLE BUILD_FILE..tbcoLabSpecimenExam (
    LabExamID TEXT,
    SpecimenID TEXT
);

CREATE TABLE BUILD_FILE..TbCoOtherRevenue (
    OtherSectionID TEXT,
    OtherRevenueID TEXT,
    RateH NUMERIC,
    HMORateA NUMERIC,
    HMORateB NUMERIC,
    HMORateC NUMERIC,
    HMORateD NUMERIC,
    HMORateE NUMERIC,
    HMORateF NUMERIC,
    HMORateG NUMERIC,
    HMORateH NUMERIC,
    HMORateI NUMERIC,
    HMORateJ NUMERIC,
    HMOICURATE NUMERIC
);

CREATE TABLE BUILD_FILE..tbCoRevenueCode (
    LocationID TEXT,
    StockCardRevenueID TEXT,
    RevenueID TEXT,
    ItemName TEXT,
    KidneyActive TEXT
);

CREATE TABLE BUILD_FILE..tbcoroom (
    roomid TEXT,
    RoomClassID TEXT,
    StationID TEXT
);

CREATE TABLE BUILD_FILE..tbCoRoomClass (
    roomclassid TEXT
);

CREATE TABLE BUILD_FILE..tbcoultraexam (
    ultraexamid TEXT,
    Ultraexam TEXT,
    RateA NUMERIC,
    RateB NUMERIC,
    RateC NUMERIC,
    RateD NUMERIC,
    RateE NUMERIC
);
