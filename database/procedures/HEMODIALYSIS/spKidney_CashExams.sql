-- The exams and doctors' fees of the paid request of the O.R. number :p1: the
-- lines of the station section :p2 and the doctors' fees ('MD'), not cancelled.
SELECT COALESCE(c.RevenueID, '') AS RevenueID, c.ItemID AS Code, c.Description AS Description,
       c.Quantity AS Quantity, c.Amount AS Amount
FROM BILLING..tbCashCommunication c
WHERE c.refnum = :p1 AND COALESCE(c.RecordStatus, '') <> 'C'
  AND (COALESCE(c.RevenueID, '') = COALESCE(:p2, '') OR c.RevenueID = 'MD')
  AND COALESCE(c.ItemID, '') <> ''
ORDER BY c.rowid;
