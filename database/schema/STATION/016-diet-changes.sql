-- The diet changes posted from the nurse workbench (STATION..Nurse_AppendDiet),
-- one row per change, newest last.
CREATE TABLE IF NOT EXISTS STATION..tbNurseDiet (
    IDNum TEXT,
    HospNum TEXT,
    DietID TEXT,
    DietDate DATETIME,
    Remarks TEXT,
    UserName TEXT,
    ExtraMeal TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseDiet_IDNum ON tbNurseDiet (IDNum, DietDate);
