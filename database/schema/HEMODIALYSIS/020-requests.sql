-- The values of a requested item in the unit's log book
-- (spKidney_AppendKidneyLogBook, in the order of its values): hospital number,
-- patient type, amount, quantity, section, department (RevenueID), doctor, an
-- unnamed value, the requesting user, remarks, the requesting station's
-- department, the stat flag, the item-kind flag; the request number goes to
-- RefNum. Idnum, ItemID, Dosage, RequestDate and ItemDescription are there already.
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN HospNum TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN PatientType TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN Amount NUMERIC;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN Quantity NUMERIC;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN SectionID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN DoctorID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN Extra12 TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN UserID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN Remarks TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN DepartmentCode TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN StatFlag TEXT;
ALTER TABLE HEMODIALYSIS..tbHemodialysisLogbook ADD COLUMN ItemKind TEXT;
-- The numbered request forms of an admission (spHemo_LoadPHCSRequest).
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemodialysisLogbook_Request ON tbHemodialysisLogbook (Idnum, RevenueID, RefNum);
