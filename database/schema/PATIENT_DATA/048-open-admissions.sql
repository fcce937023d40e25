-- The open admissions and visits (no discharge date) found by an index: the
-- admission search lists them without reading every admission ever made.
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbPatient_DcrDate ON tbPatient (DcrDate);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbOutPatient_DcrDate ON tbOutPatient (DcrDate);
