-- The items of the drug components: one row per item and stock location, with
-- its name and the in-patient and outpatient selling prices (stock on hand
-- stays in tbinvent). Names and codes are searched by prefix without regard to
-- case, within one location.
CREATE TABLE IF NOT EXISTS INVENTORY..tbInvLocationItem (
    ItemID TEXT NOT NULL,
    LocationID TEXT NOT NULL,
    DrugName TEXT,
    SellingPriceIn NUMERIC,
    SellingPriceOut NUMERIC
);
CREATE UNIQUE INDEX IF NOT EXISTS INVENTORY..ux_tbInvLocationItem_Item ON tbInvLocationItem (LocationID, ItemID);
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvLocationItem_Code ON tbInvLocationItem (LocationID, ItemID COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvLocationItem_Name ON tbInvLocationItem (LocationID, DrugName COLLATE NOCASE);

-- The values a stock-card row is appended with (Drug.AppendStockCard), in named
-- columns besides those already there (HospNum, IdNum, ItemID, TransDate,
-- RefNum, Quantity, Amount, UserID, LocationID, CreditMemoNum; Quantity is the
-- stock movement, negative for an issue). QtyIssued: the
-- quantity issued of a returned line; DoctorID: the doctor of the line; RoomID:
-- the patient's room; RevenueID and StockCardRevenueID: "PH" or "CS";
-- TransType: "C" for a charge; PatientType: "I" or "O"; CardKind: 2 on a credit
-- memo's row; EncoderID: the employee who keyed the row. Extra10 to Extra27
-- keep the values whose meaning belongs to the inventory system.
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN QtyIssued NUMERIC;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra10 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN DoctorID TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra13 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN RoomID TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra15 INTEGER;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN RevenueID TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN StockCardRevenueID TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra18 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN TransType TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra20 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra21 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN PatientType TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra23 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN CardKind INTEGER;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra26 INTEGER;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Extra27 TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN EncoderID TEXT;
