-- The first rate of an item: :p1 revenue code, :p2 item code, :p3 rate mode ('1', or '2'
-- for the G rate). One row with NewRate, or none when the item is not listed.
SELECT CASE WHEN :p3 = '2' THEN COALESCE(e.FirstRateG, e.FirstRate, 0) ELSE COALESCE(e.FirstRate, 0) END AS NewRate
FROM BILLING..tbBillExamListing e
WHERE e.RevenueID = :p1 AND e.ItemID = :p2;
