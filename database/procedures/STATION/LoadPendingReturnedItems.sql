-- The return requests of admission :p1 (INVENTORY..tbPharmaCommunication), oldest
-- first, in the eight columns the pending-returns list shows: when requested, the
-- charge slip, the item code, its name (the medicine at the pharmacy, "20", for
-- kind 'PC', the supply at the central supply, "21", otherwise), the quantity
-- returned, the net amount (as text with two decimals), the status and the
-- credit-memo number. Status: 'PENDING' while RecordStatus is empty or Null, 'REVOKED' for 'R', 'PROCESSED'
-- for any other value.
SELECT p.RequestDate AS RequestDate, p.ChargeSlip AS ChargeSlip, p.ItemID AS ItemID,
       COALESCE(i.DrugName, '') AS Description, p.Quantity AS Quantity,
       CASE WHEN p.Amount IS NULL THEN NULL ELSE printf('%.2f', p.Amount) END AS NetAmount,
       CASE WHEN TRIM(COALESCE(p.RecordStatus, '')) = '' THEN 'PENDING'
            WHEN TRIM(p.RecordStatus) = 'R' THEN 'REVOKED'
            ELSE 'PROCESSED' END AS Status,
       p.CreditMemo AS CreditMemo
FROM INVENTORY..tbPharmaCommunication p
LEFT JOIN INVENTORY..tbInvLocationItem i
       ON i.ItemID = p.ItemID AND i.LocationID = CASE WHEN p.RevenueID = 'CC' THEN '21' ELSE '20' END
WHERE p.IDNum = :p1
ORDER BY p.RequestDate, p.rowid;
