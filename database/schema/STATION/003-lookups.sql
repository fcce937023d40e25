-- Tables behind the nursing-station lookups: the national formulary list
-- (CheckIfPNF) and the admissions priced as special patients
-- (sp_Nurse_Get_PatientType).

CREATE TABLE IF NOT EXISTS STATION..tbPNFList (
    ItemID TEXT,
    Description TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbPNFList_ItemID ON tbPNFList (ItemID);

-- isSpecial is kept as given: 0 (ordinary), 1 or '9' (special, rate class F).
CREATE TABLE IF NOT EXISTS STATION..tbNurseSpecialPatient (
    IdNum TEXT,
    isSpecial
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseSpecialPatient_IdNum ON tbNurseSpecialPatient (IdNum);
