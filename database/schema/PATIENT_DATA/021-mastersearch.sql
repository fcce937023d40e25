-- The log of registrations that a validated user allowed for a person with
-- unpaid old accounts (one row per allowance), and the search index of the
-- person master's birth dates.
CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbAdmitWithBalanceLogs (
    HospNum TEXT,
    UserID TEXT,
    LogDate DATETIME
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbAdmitWithBalanceLogs_HospNum ON tbAdmitWithBalanceLogs (HospNum);
