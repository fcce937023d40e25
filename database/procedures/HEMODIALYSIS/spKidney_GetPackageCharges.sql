-- The breakdown of a hemodialysis package posted on one slip: the charged
-- items behind it. First the items that draw on no stock, from the unit's
-- live charging rows; then the stock items, from the stock card lines
-- stamped with the package, net of their reversals (a cancelled item nets to
-- nothing); each part by item code, as the slip's indexes give it. Code,
-- description, quantity and amount.
-- :p1 admission number, :p2 reference (charge-slip) number, :p3 package code.
SELECT c.ItemID AS Code, c.Description AS Description, COALESCE(c.Quantity, 0) AS Qty,
       COALESCE(c.Amount, 0) AS Amount
FROM HEMODIALYSIS..tbHemoCharging c
WHERE c.RefNum = :p2 AND c.IdNum = :p1 AND c.PackageCode = :p3
  AND COALESCE(c.Status, '') <> 'C' AND c.CancelledBy IS NULL AND COALESCE(c.LocationID, '') = ''
UNION ALL
SELECT s.ItemID, MAX(s.Description), -SUM(COALESCE(s.Quantity, 0)), SUM(COALESCE(s.Amount, 0))
FROM INVENTORY..tbInvStockCard s
WHERE s.RefNum = :p2 AND s.IdNum = :p1 AND s.PackageID = :p3
GROUP BY s.ItemID
HAVING SUM(COALESCE(s.Quantity, 0)) <> 0
