-- Tables of BILLING, with every column the client reads or writes.

CREATE TABLE BILLING..tbAssessmentNum (
    AssessmentNum NUMERIC
);

CREATE TABLE BILLING..tbBillAdjustInfo (
    Refnum TEXT,
    Remarks TEXT
);

CREATE TABLE BILLING..tbBillExamListing (
    RevenueID TEXT,
    ItemID TEXT,
    FixRate TEXT
);

CREATE TABLE BILLING..tbCashAssessment (
    Refnum TEXT,
    Remarks TEXT
);

CREATE TABLE BILLING..tbCashCommunication (
    refnum TEXT,
    idnum TEXT
);
