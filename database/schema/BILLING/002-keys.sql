-- Keys of BILLING.

CREATE INDEX BILLING..ix_tbBillExamListing_Item ON tbBillExamListing (RevenueID, ItemID);
CREATE INDEX BILLING..ix_tbCashAssessment_Refnum ON tbCashAssessment (Refnum);
CREATE INDEX BILLING..ix_tbCashCommunication_refnum ON tbCashCommunication (refnum);
CREATE INDEX BILLING..ix_tbBillAdjustInfo_Refnum ON tbBillAdjustInfo (Refnum);
