-- The departments of the workbench's Other Departments list, and the
-- departments an admission has been placed under cash basis for (the ward's
-- cash-basis check of the departments without a clearance column).
CREATE TABLE STATION..tbNurseOtherExams (
    ItemName TEXT,
    RevenueID TEXT
);
CREATE UNIQUE INDEX STATION..ux_tbNurseOtherExams_RevenueID ON tbNurseOtherExams (RevenueID);

CREATE TABLE STATION..tbNurseCashBasis (
    IdNum TEXT,
    RevenueID TEXT,
    CashBasis INTEGER
);
CREATE UNIQUE INDEX STATION..ux_tbNurseCashBasis ON tbNurseCashBasis (IdNum, RevenueID);
