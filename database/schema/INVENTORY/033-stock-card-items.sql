-- The stock-card rows of an item at a location (the stock summary report names
-- an item by them when the location's list has no name for it).
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvStockCard_ItemLocation ON tbInvStockCard (ItemID, LocationID);
