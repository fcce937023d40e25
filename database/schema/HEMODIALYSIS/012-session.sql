-- Tables of the session record and its procedures.

-- Summary of medicines: one row per line, texts as typed (spKidney_SaveSummaryMeds).
ALTER TABLE HEMODIALYSIS..tbhemosummarymeds ADD COLUMN DateOrdered TEXT;
ALTER TABLE HEMODIALYSIS..tbhemosummarymeds ADD COLUMN DrugName TEXT;
ALTER TABLE HEMODIALYSIS..tbhemosummarymeds ADD COLUMN Dosage TEXT;
ALTER TABLE HEMODIALYSIS..tbhemosummarymeds ADD COLUMN Frequency TEXT;
ALTER TABLE HEMODIALYSIS..tbhemosummarymeds ADD COLUMN DrugDate TEXT;
ALTER TABLE HEMODIALYSIS..tbhemosummarymeds ADD COLUMN RowNum TEXT;
CREATE INDEX HEMODIALYSIS..ix_tbhemosummarymeds_idnum ON tbhemosummarymeds (idnum);

-- Monitoring rows: the row number of the sheet's grid keys a row within its
-- admission and request, so that saving the sheet again replaces its rows.
ALTER TABLE HEMODIALYSIS..tbHemodialysisMonitor ADD COLUMN RowNum TEXT;
CREATE INDEX HEMODIALYSIS..ix_tbHemodialysisMonitor_idnum ON tbHemodialysisMonitor (idnum, requestnum, RowNum);

-- Log book: the department, description, dosage and date of a requested item,
-- which the list of medicines given (spKidney_ListOfDrugs) reads.
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN RevenueID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN ItemDescription TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN Dosage TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN RequestDate DATETIME;
-- The unit's count of live rows reads the status alone.
CREATE INDEX HEMODIALYSIS..ix_tbHemodialysisLogbook_RecordStatus ON tbHemodialysisLogbook (RecordStatus);

CREATE INDEX HEMODIALYSIS..ix_tbhemodialysismasterfile_hospnum ON tbhemodialysismasterfile (hospnum);
CREATE INDEX HEMODIALYSIS..ix_tbHemodialysisResultEntry_IdNum ON tbHemodialysisResultEntry (IdNum, RequestNum);

-- Paid exams of hemodialysis cash patients, one row per exam of a request
-- (spKidney_SaveHemoCashPatient); spKidney_LoadCashPatient reads the patient of
-- a hospital number and request number from them.
CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbHemoCashPatient (
    HospNum TEXT,
    IdNum TEXT,
    ItemID TEXT,
    Amount NUMERIC,
    Quantity NUMERIC,
    UserID TEXT,
    PatientClass TEXT,
    RoomID TEXT,
    DoctorID TEXT,
    ORNumber TEXT,
    DepartmentCode TEXT,
    RequestNum TEXT,
    TransDate DATETIME,
    RecordStatus TEXT
);
CREATE INDEX HEMODIALYSIS..ix_tbHemoCashPatient_HospNum ON tbHemoCashPatient (HospNum, RequestNum);
CREATE INDEX HEMODIALYSIS..ix_tbHemoCashPatient_ORNumber ON tbHemoCashPatient (ORNumber);
