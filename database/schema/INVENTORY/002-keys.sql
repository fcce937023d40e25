-- Keys of INVENTORY.

CREATE INDEX INVENTORY..ix_tbinvent_Item ON tbinvent (ItemID, LocationID);
CREATE INDEX INVENTORY..ix_tbInvLocation_LocationID ON tbInvLocation (LocationID);
CREATE INDEX INVENTORY..ix_tbInvStockCard_RefNum ON tbInvStockCard (RefNum, ItemID);
CREATE INDEX INVENTORY..ix_tbInvStockCard_CreditMemoNum ON tbInvStockCard (CreditMemoNum);
CREATE INDEX INVENTORY..ix_tbPharmaCommunication_IDNum ON tbPharmaCommunication (IDNum, ChargeSlip, ItemID);
