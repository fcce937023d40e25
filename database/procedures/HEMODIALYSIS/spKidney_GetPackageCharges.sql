-- The breakdown of a hemodialysis package posted on one slip: the charged
-- items behind it. Stock items come from the stock card lines stamped with
-- the package, net of their reversals (a cancelled item nets to nothing);
-- the other items from the unit's live charging rows that draw on no stock.
-- Code, description, quantity and amount; services first, then stock, by code.
-- :p1 admission number, :p2 reference (charge-slip) number, :p3 package code.
SELECT Code, Description, Qty, Amount FROM (
    SELECT c.ItemID AS Code, c.Description AS Description, printf('%g', COALESCE(c.Quantity, 0)) AS Qty,
           printf('%.2f', COALESCE(c.Amount, 0)) AS Amount, 0 AS Part, c.LineNo AS LineNo
    FROM HEMODIALYSIS..tbHemoCharging c
    WHERE c.RefNum = :p2 AND c.IdNum = :p1 AND c.PackageCode = :p3
      AND COALESCE(c.Status, '') <> 'C' AND c.CancelledBy IS NULL AND COALESCE(c.LocationID, '') = ''
    UNION ALL
    SELECT s.ItemID, MAX(s.Description), printf('%g', -SUM(COALESCE(s.Quantity, 0))),
           printf('%.2f', SUM(COALESCE(s.Amount, 0))), 1, NULL
    FROM INVENTORY..tbInvStockCard s
    WHERE s.RefNum = :p2 AND s.IdNum = :p1 AND s.PackageID = :p3
    GROUP BY s.ItemID
    HAVING SUM(COALESCE(s.Quantity, 0)) <> 0
)
ORDER BY Part, LineNo, Code
