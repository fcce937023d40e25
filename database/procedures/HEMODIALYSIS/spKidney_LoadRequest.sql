-- The live charges of one request: department, item, description,
-- quantity, amount, charge slip, and the patient.
-- :p1 request number.
SELECT c.RevenueID AS RevenueID, c.ItemID AS ItemID, c.Description AS Description, c.Quantity AS Quantity,
    c.Amount AS Amount, c.RefNum AS RefNum, c.IdNum AS IdNum, c.HospNum AS HospNum, c.RoomID AS RoomID,
    TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''))
        AS PatientName
FROM HEMODIALYSIS..tbHemoCharging c
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
WHERE c.RequestNum = :p1 AND COALESCE(c.Status, '') <> 'C' AND c.CancelledBy IS NULL
ORDER BY c.RefNum, c.LineNo;
