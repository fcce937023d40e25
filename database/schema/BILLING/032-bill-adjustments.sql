-- What a bill adjustment of a returned line (STATION..sp_Nurse_Append_tbBillAdjustInfo)
-- records besides its reference (Refnum: the credit-memo number) and its reason
-- (Remarks): the admission, the return kind ('PC' medicines, 'CC' supplies), the
-- item, the amount and quantity returned, the supervisor who signed it and when.
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN IdNum TEXT;
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN RevenueID TEXT;
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN ItemID TEXT;
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN Amount NUMERIC;
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN UserID TEXT;
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN Quantity NUMERIC;
ALTER TABLE BILLING..tbBillAdjustInfo ADD COLUMN TransDate DATETIME;
