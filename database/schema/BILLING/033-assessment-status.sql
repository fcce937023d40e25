-- The assessment status list: each line's transaction number, who revoked the
-- assessment and when, and the index of the search by name.
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN TransNum INTEGER;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN RevokedBy TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN RevokedDate DATETIME;
UPDATE BILLING..tbCashAssessment SET TransNum = rowid WHERE TransNum IS NULL;
CREATE INDEX IF NOT EXISTS BILLING..ix_tbCashAssessment_TransNum ON tbCashAssessment (TransNum);
CREATE INDEX IF NOT EXISTS BILLING..ix_tbCashAssessment_PatientName ON tbCashAssessment (PatientName COLLATE NOCASE);
