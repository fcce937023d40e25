-- Marks the paid line of the O.R. number :p1, department :p2 and item :p3 as
-- taken over by the unit (:p4, 'Y').
UPDATE BILLING..tbCashCommunication
SET PostedFlag = :p4
WHERE refnum = :p1 AND COALESCE(RevenueID, '') = COALESCE(:p2, '') AND ItemID = :p3;
