-- The net amount of one charge: the sum of its charging rows (the charge and
-- any reversal of it). No row when the admission has no such charge.
-- :p1 admission number, :p2 item code, :p3 charge-slip number, :p4 department code.
SELECT SUM(Amount) AS Amount FROM HEMODIALYSIS..tbHemoCharging
WHERE IdNum = :p1 AND RefNum = :p3 AND ItemID = :p2 AND RevenueID = :p4
HAVING COUNT(*) > 0;
