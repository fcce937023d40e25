-- The unit's charging rows: one row per item posted to a patient's account
-- under a charge slip (Status 'C' marks a cancelled or reversed row). The
-- management reports, the statements of account and the ledger read them.
CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbHemoCharging (
    HospNum TEXT,
    IdNum TEXT,
    RefNum TEXT,
    RevenueID TEXT,
    ItemID TEXT,
    Description TEXT,
    Quantity NUMERIC,
    Amount NUMERIC,
    TransDate DATETIME,
    UserID TEXT,
    PatientType TEXT,
    Status TEXT,
    DoctorID TEXT,
    DoctorName TEXT,
    RoomID TEXT,
    PackageCode TEXT,
    Remarks TEXT
);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemoCharging_TransDate ON tbHemoCharging (TransDate);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemoCharging_IdNum ON tbHemoCharging (IdNum);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemoCharging_HospNum ON tbHemoCharging (HospNum);
