-- The unit's cash references: one row per item paid under an official-receipt
-- reference and not cancelled, by reference. Columns: reference, patient name,
-- code, procedure, amount.
SELECT c.refnum AS Reference, c.PatientName AS PatientName, c.ItemID AS Code, c.Description AS Description,
       c.Amount AS Amount
FROM BILLING..tbCashCommunication c
WHERE COALESCE(c.RecordStatus, '') <> 'C'
ORDER BY c.refnum, c.ItemID;
