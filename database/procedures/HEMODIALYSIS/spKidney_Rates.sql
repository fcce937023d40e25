-- The rates of a revenue centre: its other-revenue items with the rates of
-- room classes A to F and of outpatients (G), and the items of its stock
-- location with the in-patient selling price in A to F and the outpatient one
-- in G; by description.
-- :p1 revenue centre code.
SELECT o.OtherRevenueID AS Code, o.OtherRevenue AS Description,
       printf('%.2f', COALESCE(o.RateA, 0)) AS "Rate A", printf('%.2f', COALESCE(o.RateB, 0)) AS "Rate B",
       printf('%.2f', COALESCE(o.RateC, 0)) AS "Rate C", printf('%.2f', COALESCE(o.RateD, 0)) AS "Rate D",
       printf('%.2f', COALESCE(o.RateE, 0)) AS "Rate E", printf('%.2f', COALESCE(o.RateF, 0)) AS "Rate F",
       printf('%.2f', COALESCE(o.RateG, 0)) AS "Rate G"
FROM BUILD_FILE..TbCoOtherRevenue o
WHERE o.OtherSectionID = :p1
UNION ALL
SELECT i.ItemID, i.DrugName,
       printf('%.2f', COALESCE(i.SellingPriceIn, 0)), printf('%.2f', COALESCE(i.SellingPriceIn, 0)),
       printf('%.2f', COALESCE(i.SellingPriceIn, 0)), printf('%.2f', COALESCE(i.SellingPriceIn, 0)),
       printf('%.2f', COALESCE(i.SellingPriceIn, 0)), printf('%.2f', COALESCE(i.SellingPriceIn, 0)),
       printf('%.2f', COALESCE(i.SellingPriceOut, 0))
FROM INVENTORY..tbInvLocationItem i
JOIN BUILD_FILE..tbCoRevenueCode r ON r.LocationID = i.LocationID AND TRIM(COALESCE(r.LocationID, '')) <> ''
WHERE r.RevenueID = :p1
ORDER BY 2, 1;
