-- A cancelled cash reference: its status 'C' and the patient class ('B' or 'I')
-- it was cancelled under (spKidney_SaveCashCancel).
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN RecordStatus TEXT;
ALTER TABLE BILLING..tbCashCommunication ADD COLUMN CancelClass TEXT;
