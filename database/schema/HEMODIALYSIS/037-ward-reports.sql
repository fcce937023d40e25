-- The rows the workbench's ward reports read, prepared by their procedures.
-- The unit's diet list (spKidney_DietList): one row per current patient.
CREATE TABLE HEMODIALYSIS..tbKidneyDietList (
    IdNum TEXT,
    HospNum TEXT,
    PatientName TEXT,
    RoomID TEXT,
    PatientType TEXT,
    DietID TEXT,
    Diet TEXT
);

-- The requests and orders of one admission (spKidney_RequestStatus).
CREATE TABLE HEMODIALYSIS..tbKidneyRequestStatus (
    IdNum TEXT,
    HospNum TEXT,
    PatientName TEXT,
    RequestDate DATETIME,
    RevenueID TEXT,
    ItemID TEXT,
    Description TEXT,
    Quantity NUMERIC,
    RefNum TEXT,
    Status TEXT
);
CREATE INDEX HEMODIALYSIS..ix_tbKidneyRequestStatus_IdNum ON tbKidneyRequestStatus (IdNum);
