-- The master's name index also carries the middle name, so that a search by last
-- name reads the names it shows from the index alone.
DROP INDEX IF EXISTS PATIENT_DATA..ix_tbMaster_Name;
CREATE INDEX PATIENT_DATA..ix_tbMaster_Name ON tbMaster (LastName COLLATE NOCASE, FirstName COLLATE NOCASE, HospNum, MiddleName);
