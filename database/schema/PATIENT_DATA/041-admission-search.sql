-- Indexes of the admission search by last name or admission number. The master's
-- name index also carries the hospital number, and the admissions' hospital
-- number indexes the admission number, so that a search by name goes from index
-- to index down to the unit's admissions; admission numbers searched by their
-- first characters (LIKE 'x%') get NOCASE indexes beside the exact ones that the
-- joins use.
DROP INDEX IF EXISTS PATIENT_DATA..ix_tbMaster_Name;
CREATE INDEX PATIENT_DATA..ix_tbMaster_Name ON tbMaster (LastName COLLATE NOCASE, FirstName COLLATE NOCASE, HospNum);
DROP INDEX IF EXISTS PATIENT_DATA..ix_tbPatient_HospNum;
CREATE INDEX PATIENT_DATA..ix_tbPatient_HospNum ON tbPatient (HospNum, Idnum);
DROP INDEX IF EXISTS PATIENT_DATA..ix_tbOutPatient_HospNum;
CREATE INDEX PATIENT_DATA..ix_tbOutPatient_HospNum ON tbOutPatient (Hospnum, Idnum);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbPatient_IdnumPrefix ON tbPatient (Idnum COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbOutPatient_IdnumPrefix ON tbOutPatient (Idnum COLLATE NOCASE);
