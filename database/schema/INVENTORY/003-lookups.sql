-- Credit-memo lines handed to the inventory module (Pharma_AppendCM), erased
-- per admission and credit memo by Pharma_EraseCM.

CREATE TABLE IF NOT EXISTS INVENTORY..tbInvCreditMemo (
    UserID TEXT,
    RefNum TEXT,
    Description TEXT,
    Quantity NUMERIC,
    Amount NUMERIC,
    ChargeSlip TEXT,
    QtyIssued INTEGER,
    IdNum TEXT,
    TransDate DATETIME
);
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvCreditMemo_Ref ON tbInvCreditMemo (IdNum, RefNum);
