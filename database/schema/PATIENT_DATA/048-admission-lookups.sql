-- Admissions and visits found by an index where a window reads a few of many:
-- the open ones (no discharge date) for the admission search, and the visits
-- admitted on a day for the result-entry list.
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbPatient_DcrDate ON tbPatient (DcrDate);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbOutPatient_DcrDate ON tbOutPatient (DcrDate);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbOutPatient_AdmDate ON tbOutPatient (AdmDate);
