-- The unit amount actually charged for item :p2 on charge slip :p1: what its
-- issues on the slip were charged, less the slip's price adjustments of the
-- item, over the quantity issued. Returned lines (CardKind 2) do not count.
-- One row; Amount is Null when nothing of the item was issued on the slip.
SELECT CASE WHEN SUM(CASE WHEN Quantity < 0 THEN -Quantity ELSE 0 END) > 0
            THEN (SUM(CASE WHEN Quantity < 0 THEN COALESCE(Amount, 0) ELSE 0 END)
                  - SUM(CASE WHEN TransType = 'A' THEN COALESCE(Amount, 0) ELSE 0 END))
                 / SUM(CASE WHEN Quantity < 0 THEN -Quantity ELSE 0 END)
       END AS Amount
FROM INVENTORY..tbInvStockCard
WHERE RefNum = TRIM(COALESCE(:p1, '')) AND ItemID = TRIM(COALESCE(:p2, '')) AND COALESCE(CardKind, 0) <> 2;
