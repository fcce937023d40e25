-- The charge-slip dump: the lines of the last paid-request slip of each
-- employee (UserID), written by REPORTS..spGlobal_DumpChargeSlip and read by
-- the charge-slip template when its line table is pointed at REPORTS.
CREATE TABLE REPORTS..tbChargeSlipDump (
    LineNo INTEGER PRIMARY KEY AUTOINCREMENT,
    UserID TEXT,
    Code TEXT,
    Exam TEXT,
    Quantity TEXT,
    Price TEXT,
    Amount NUMERIC
);
CREATE INDEX REPORTS..ix_tbChargeSlipDump_UserID ON tbChargeSlipDump (UserID);
