-- Unpaid balances of a person's earlier accounts, summed by
-- sp_Adm_ComputePatientsOldAccounts.

CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbAdmOldAccounts (
    HospNum TEXT,
    IdNum TEXT,
    Balance NUMERIC
);
CREATE INDEX IF NOT EXISTS PATIENT_DATA..ix_tbAdmOldAccounts_HospNum ON tbAdmOldAccounts (HospNum);
