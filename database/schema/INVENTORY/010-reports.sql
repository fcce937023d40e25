-- What a stock-card row records besides its keys: the location, the date,
-- the item's description, the quantity (negative for an issue), the amount,
-- the patient and the employee. The stock-card report reads them.
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN LocationID TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN TransDate DATETIME;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Description TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Quantity NUMERIC;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN Amount NUMERIC;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN HospNum TEXT;
ALTER TABLE INVENTORY..tbInvStockCard ADD COLUMN UserID TEXT;
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvStockCard_TransDate ON tbInvStockCard (TransDate);
