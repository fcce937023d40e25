-- The exams paid under the official-receipt reference :p1 and not cancelled.
-- Columns: code, examination, quantity, price (amount over quantity), amount.
SELECT c.ItemID AS Code, c.Description AS Examination, c.Quantity AS Qty,
       CASE WHEN COALESCE(c.Quantity, 0) = 0 THEN c.Amount ELSE ROUND(c.Amount / c.Quantity, 2) END AS Price,
       c.Amount AS Amount
FROM BILLING..tbCashCommunication c
WHERE c.refnum = :p1 AND COALESCE(c.ItemID, '') <> '' AND COALESCE(c.RecordStatus, '') <> 'C'
ORDER BY c.ItemID;
