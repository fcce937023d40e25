-- The admissions and visits that still take late charges, for the receivable
-- patient list and its searches: few among many, so each gets a partial index.
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbPatient_Latecharges ON tbPatient (Idnum) WHERE Latecharges <> 0;
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbOutPatient_Latecharges ON tbOutPatient (Idnum) WHERE Latecharges <> 0;
