-- The standard remarks of credit memos kept by the ward system, listed by kind
-- (STATION..sp_Nurse_Get_CMRemarks).
CREATE TABLE IF NOT EXISTS STATION..tbNurseCMRemarks (
    RemarkID TEXT,
    RemarkType INTEGER,
    Remarks TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ixNurseCMRemarksType ON tbNurseCMRemarks (RemarkType);
