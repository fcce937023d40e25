-- What the drug components tell of an item besides its name and prices:
-- Status 1 marks an inactive item; the generic name and classification.
ALTER TABLE INVENTORY..tbInvLocationItem ADD COLUMN Status INTEGER;
ALTER TABLE INVENTORY..tbInvLocationItem ADD COLUMN Description TEXT;
ALTER TABLE INVENTORY..tbInvLocationItem ADD COLUMN GenericName TEXT;
ALTER TABLE INVENTORY..tbInvLocationItem ADD COLUMN ClassificationCode TEXT;
ALTER TABLE INVENTORY..tbInvLocationItem ADD COLUMN Classification TEXT;

-- The generic names of medicines, looked up by code and listed by name.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvGeneric (
    GenericID TEXT NOT NULL,
    GenericName TEXT,
    ClassificationName TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS INVENTORY..ux_tbInvGeneric_ID ON tbInvGeneric (GenericID);
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvGeneric_Name ON tbInvGeneric (GenericName COLLATE NOCASE);

-- The last credit-memo and adjustment-slip numbers drawn (one row).
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvChargeSlipCounter (
    LastCreditMemo INTEGER,
    LastAdjustmentSlip INTEGER
);

-- What was issued to an admission, by item.
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvStockCard_IdNum ON tbInvStockCard (IdNum, ItemID);
