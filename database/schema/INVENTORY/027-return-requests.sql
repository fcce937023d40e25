-- What a return request (STATION..sp_Nurse_Save_CreditMemo_CommunicationFile)
-- records besides its keys (IDNum, ChargeSlip, ItemID, CreditMemo) and its state
-- (RecordStatus: empty or Null open, 'R' revoked, anything else processed by
-- the pharmacy or central supply; isPosted): the patient's hospital number, the
-- return kind ('PC' medicines, 'CC' supplies), the quantities issued and
-- returned, the net amount, when it was requested, the supervisor who signed it,
-- the department and the reason.
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN HospNum TEXT;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN RevenueID TEXT;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN QtyIssued NUMERIC;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN Quantity NUMERIC;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN Amount NUMERIC;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN RequestDate DATETIME;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN UserID TEXT;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN DepartmentID TEXT;
ALTER TABLE INVENTORY..tbPharmaCommunication ADD COLUMN Remarks TEXT;

-- The lines of a credit memo of an admission (Pharma_GetCMPrint).
CREATE INDEX IF NOT EXISTS INVENTORY..ix_tbInvStockCard_IdNumCM ON tbInvStockCard (IdNum, CreditMemoNum);
