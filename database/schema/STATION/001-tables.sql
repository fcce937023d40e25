-- Tables of STATION, with every column the client reads or writes.

CREATE TABLE STATION..AudioExams (
    Description TEXT,
    Code TEXT,
    Status TEXT
);

CREATE TABLE STATION..CTExams (
    Description TEXT,
    Code TEXT,
    Status TEXT
);

CREATE TABLE STATION..HSExams (
    Description TEXT,
    Code TEXT,
    Status TEXT
);

CREATE TABLE STATION..NuclearExams (
    Description TEXT,
    Code TEXT,
    Status TEXT
);

CREATE TABLE STATION..OtherExams (
    ItemName TEXT,
    RevenueID TEXT
);

CREATE TABLE STATION..PTExams (
    Description TEXT,
    Code TEXT,
    Status TEXT
);

CREATE TABLE STATION..RTSExams (
    Description TEXT,
    Code TEXT,
    Status TEXT
);

CREATE TABLE STATION..tbKidneySlip (
    RefNum NUMERIC
);

CREATE TABLE STATION..tbNurse_StatRequest (
    UserID TEXT
);

CREATE TABLE STATION..tbNurseCommunicationFile (
    IDNum TEXT,
    RevenueID TEXT,
    ItemID TEXT,
    RecordStatus TEXT,
    Requestnum TEXT,
    PrintGroup TEXT
);

CREATE TABLE STATION..tbNurseLogBook (
    idnum TEXT,
    ItemID TEXT,
    RecordStatus TEXT,
    Requestdate DATETIME
);

CREATE TABLE STATION..tbNurseProfile (
    Hospnum TEXT,
    IDNum TEXT,
    PH1 TEXT,
    PH2 TEXT,
    PH3 TEXT,
    PH4 TEXT,
    FH1 TEXT,
    FH2 TEXT,
    FH3 TEXT,
    FH4 TEXT,
    PSH1 TEXT,
    PSH2 TEXT,
    PSH3 TEXT,
    briefhistory TEXT,
    PEskin TEXT,
    PEheadneck TEXT,
    PEthorax TEXT,
    PEabdomen TEXT,
    PEextremeties TEXT,
    PElympnodes TEXT,
    PEgenitalia TEXT,
    PErectal TEXT,
    PEneurological TEXT
);
