-- The hemodialysis program's own tables on the hospital's SQL Server: tables the program
-- writes that the hospital's databases do not hold. Each block creates its table only where
-- it is missing, so the script can be run again at any time; it never changes a table of the
-- hospital. `hemodialysis --init --server CONNECTION` runs every block in one transaction and
-- prints what it did; a database administrator may run the file as it stands instead.
-- Blocks are separated by lines holding only GO.

-- Every posted charge line (services, doctors' fees, medicines, supplies, package items, the
-- patient discount): RefNum is the charge slip, LineNo the line's place on it, Status 'C' a
-- cancelled line with who cancelled it, when and why.
IF OBJECT_ID(N'HEMODIALYSIS.dbo.tbHemoCharging', N'U') IS NULL
BEGIN
    CREATE TABLE HEMODIALYSIS.dbo.tbHemoCharging (
        HospNum varchar(20) NULL,
        IdNum varchar(20) NULL,
        RefNum varchar(20) NULL,
        RevenueID varchar(10) NULL,
        ItemID varchar(20) NULL,
        Description nvarchar(200) NULL,
        Quantity decimal(18, 4) NULL,
        Amount money NULL,
        TransDate datetime NULL,
        UserID varchar(20) NULL,
        PatientType varchar(5) NULL,
        Status varchar(5) NULL,
        DoctorID varchar(20) NULL,
        DoctorName nvarchar(100) NULL,
        RoomID varchar(20) NULL,
        PackageCode varchar(20) NULL,
        Remarks nvarchar(255) NULL,
        [LineNo] int NULL,
        UnitPrice money NULL,
        StatFlag varchar(5) NULL,
        LocationID varchar(10) NULL,
        ChargeType varchar(5) NULL,
        SectionID varchar(10) NULL,
        RequestNum varchar(20) NULL,
        PackageName nvarchar(100) NULL,
        PackageAmount money NULL,
        DoctorID2 varchar(20) NULL,
        LateCharge int NULL,
        EmployeeID varchar(20) NULL,
        CancelledBy varchar(20) NULL,
        CancelDate datetime NULL,
        CancelReason nvarchar(255) NULL
    );
    CREATE INDEX ix_tbHemoCharging_RefNum ON HEMODIALYSIS.dbo.tbHemoCharging (RefNum, ItemID);
    CREATE INDEX ix_tbHemoCharging_IdNum ON HEMODIALYSIS.dbo.tbHemoCharging (IdNum);
    CREATE INDEX ix_tbHemoCharging_HospNum ON HEMODIALYSIS.dbo.tbHemoCharging (HospNum);
    CREATE INDEX ix_tbHemoCharging_TransDate ON HEMODIALYSIS.dbo.tbHemoCharging (TransDate);
    CREATE INDEX ix_tbHemoCharging_RequestNum ON HEMODIALYSIS.dbo.tbHemoCharging (RequestNum);
END
GO

-- The unit's charge-slip counter: the last charge-slip number issued ("C" + number + the
-- unit's suffix, C1500K). One row, made without a number: the program issues no charge slip
-- until the administrator sets the last number the unit issued (0 if it never issued one).
IF OBJECT_ID(N'HEMODIALYSIS.dbo.tbHemoChargeSlipCounter', N'U') IS NULL
BEGIN
    CREATE TABLE HEMODIALYSIS.dbo.tbHemoChargeSlipCounter (
        ChargeSlipNum int NULL
    );
    INSERT INTO HEMODIALYSIS.dbo.tbHemoChargeSlipCounter (ChargeSlipNum) VALUES (NULL);
END
GO

-- The counters of the credit memos and adjustment slips the unit issues. One row, written
-- at the first number drawn.
IF OBJECT_ID(N'INVENTORY.dbo.tbInvChargeSlipCounter', N'U') IS NULL
BEGIN
    CREATE TABLE INVENTORY.dbo.tbInvChargeSlipCounter (
        LastCreditMemo int NULL,
        LastAdjustmentSlip int NULL
    );
END
GO

-- The lines of the last paid-request charge slip of each employee (UserID), read by the
-- charge-slip template.
IF OBJECT_ID(N'REPORTS.dbo.tbChargeSlipDump', N'U') IS NULL
BEGIN
    CREATE TABLE REPORTS.dbo.tbChargeSlipDump (
        [LineNo] int IDENTITY(1, 1) NOT NULL PRIMARY KEY,
        UserID varchar(20) NULL,
        Code varchar(30) NULL,
        Exam nvarchar(200) NULL,
        Quantity varchar(20) NULL,
        Price varchar(20) NULL,
        Amount money NULL
    );
    CREATE INDEX ix_tbChargeSlipDump_UserID ON REPORTS.dbo.tbChargeSlipDump (UserID);
END
GO
