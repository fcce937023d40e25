-- The day's discharge orders of a department (Nurse_dischargeList).
CREATE TABLE STATION..tbNurseDischargeList (
    DepartmentID TEXT,
    ListDate DATETIME,
    IdNum TEXT,
    HospNum TEXT,
    PatientName TEXT,
    RoomID TEXT,
    OrderedDate DATETIME,
    FinalDiagnosis TEXT,
    NoticeStatus TEXT,
    Cleared TEXT
);
