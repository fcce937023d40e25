-- The receivable (late) charges of an admission still standing: its charging
-- rows posted as late charges that are neither a reversal (Status 'C') nor
-- cancelled, in posting order. :p1 the admission number. Eight columns:
-- department, charge slip, posting date, item code, description, quantity,
-- amount and package code.
SELECT c.RevenueID AS "Dept.",
       c.RefNum AS "Charge Slip",
       c.TransDate AS "Date",
       c.ItemID AS "Item #",
       c.Description AS "Description",
       c.Quantity AS "Quantity",
       c.Amount AS "Amount",
       c.PackageCode AS "Package"
  FROM HEMODIALYSIS..tbHemoCharging c
 WHERE c.IdNum = TRIM(:p1)
   AND COALESCE(c.LateCharge, 0) <> 0
   AND COALESCE(c.Status, '') <> 'C'
   AND c.CancelledBy IS NULL
 ORDER BY c.TransDate, c.RefNum, c.LineNo;
