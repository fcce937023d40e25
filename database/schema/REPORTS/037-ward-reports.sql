-- The census of the unit's patients by nursing station on one day, with the
-- hospital's name and address (PATIENT_DATA..sp_Adm_CensusByStation).
CREATE TABLE REPORTS..tbCensusByStation (
    CensusDate DATETIME,
    DepartmentID TEXT,
    StationID TEXT,
    IdNum TEXT,
    HospNum TEXT,
    PatientName TEXT,
    RoomID TEXT,
    PatientType TEXT,
    AdmDate DATETIME,
    Company TEXT,
    Address1 TEXT
);
