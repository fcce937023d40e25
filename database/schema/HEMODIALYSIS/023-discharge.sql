-- Final discharges of hemodialysis registrations: one row per discharge, with
-- the result, disposition, how the patient left, remarks, transfer and the
-- date of death, as the discharge window sends them.
CREATE TABLE HEMODIALYSIS..tbHemoDischarge (
    HospNum TEXT,
    IdNum TEXT,
    DcrDate DATETIME,
    UserID TEXT,
    ResultID TEXT,
    DispositionID TEXT,
    DischargeMode TEXT,
    Remarks TEXT,
    TransferTo TEXT,
    DeathDate DATETIME,
    TransDate DATETIME
);
CREATE INDEX HEMODIALYSIS..ix_tbHemoDischarge_IdNum ON tbHemoDischarge (IdNum);
