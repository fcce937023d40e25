-- The hospital's department audit trail, written by spSaveUserLogs: one line
-- per action, with the department, the responsible employee, what was done
-- and when (server clock).

CREATE TABLE IF NOT EXISTS CLINICAL_AREA..tbUserLogs (
    DeptID TEXT,
    UserID TEXT,
    Remarks TEXT,
    TransDate DATETIME
);
CREATE INDEX IF NOT EXISTS CLINICAL_AREA..ix_tbUserLogs_Dept ON tbUserLogs (DeptID, TransDate);
