-- Revenue (department) codes of the unit, their stock locations and a few
-- other-revenue items, so that the department column of the entry grids and
-- its lookup list have something to find. Each row is added only when no row
-- of that key exists yet.

INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, KidneyActive)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5
FROM (VALUES
    ('HD', 'HEMODIALYSIS', '', '', 'Y'),
    ('LB', 'LABORATORY', '', '', 'Y'),
    ('XR', 'X-RAY', '', '', 'Y'),
    ('US', 'ULTRASOUND', '', '', 'Y'),
    ('CT', 'CT-SCAN', '', '', 'N'),
    ('HS', 'HEART STATION', '', '', 'Y'),
    ('PT', 'REHAB', '', '', 'N'),
    ('MD', 'DOCTORS FEE', '', '', 'Y'),
    ('PH', 'PHARMACY', '20', 'PH', 'Y'),
    ('CS', 'CENTRAL SUPPLIES', '21', 'CS', 'Y'),
    ('KM', 'KIDNEY MEDICINES', '199', 'PH', 'Y'),
    ('KU', 'KIDNEY SUPPLIES', '200', 'CS', 'Y')) v
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode r WHERE r.RevenueID = v.column1);

INSERT INTO INVENTORY..tbInvLocation (LocationID, InventoryType)
SELECT v.column1, v.column2
FROM (VALUES ('20', 'P'), ('21', 'C'), ('199', 'P'), ('200', 'C')) v
WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocation l WHERE l.LocationID = v.column1);

INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, RateH, HMORateA, HMORateB, HMORateC,
    HMORateD, HMORateE, HMORateF, HMORateG, HMORateH, HMORateI, HMORateJ, HMOICURATE)
SELECT v.column1, v.column2, v.column3, v.column3, v.column3, v.column3, v.column3, v.column3, v.column3, v.column3,
    v.column3, v.column3, v.column3, v.column3
FROM (VALUES ('HD', 'HD01', 2500), ('HD', 'HD02', 3200)) v
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                  WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);
