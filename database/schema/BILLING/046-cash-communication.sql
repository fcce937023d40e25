-- The cashier's paid lines: one row per item paid under an official-receipt
-- reference (refnum), with the paying patient, the department and item, the
-- quantity and amount paid, and the flag the unit sets once it has taken the
-- line over (PostedFlag 'Y', BILLING..spGlobal_CashUpdate).
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN HospNum TEXT;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN PatientName TEXT COLLATE NOCASE;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN RevenueID TEXT;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN ItemID TEXT;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN Description TEXT;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN Quantity NUMERIC;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN Amount NUMERIC;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN TransDate DATETIME;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN PostedFlag TEXT;
CREATE INDEX BILLING..ix_tbCashCommunication_PatientName ON tbCashCommunication (PatientName COLLATE NOCASE);
