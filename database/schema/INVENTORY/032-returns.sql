-- The issued lines of an admission by kind, read by the issued-items list and
-- the actual amount of a charge slip's item.
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvStockCard_IdNumRevenue ON tbInvStockCard (IdNum, RevenueID, RefNum, ItemID);
