-- Demo rows of the older assessment window: the hemodialysis pharmacy ("H2",
-- items at location 46) and central supply ("HC", items at location 45), both
-- kidney-active so that the window's department legend lists them with the
-- others, each with one service of its own so that its department step leads
-- to the Code cell. Their medicines and supplies are priced apart for
-- in-patients and outpatients.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, KidneyActive)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5 FROM (VALUES
    ('H2', 'HEMO PHARMACY', '', 'PH', 'Y'),
    ('HC', 'HEMO CENTRAL SUPPLY', '', 'CS', 'Y')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode r WHERE r.RevenueID = v.column1);

INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, RateA, RateB, RateC,
    RateD, RateE, RateF, RateG, RateH, RateI)
SELECT v.column1, v.column2, v.column3, 'Y', v.column4, v.column4, v.column4, v.column4, v.column4, v.column4,
    v.column4, v.column4, v.column4
FROM (VALUES
    ('H2', 'H2S01', 'MEDICINE DISPENSING FEE', 50),
    ('HC', 'HCS01', 'SUPPLY HANDLING FEE', 40)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                         WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);

INSERT INTO INVENTORY..tbInvLocation (LocationID, InventoryType)
SELECT v.column1, v.column2 FROM (VALUES ('46', 'P'), ('45', 'C')) AS v
WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocation l WHERE l.LocationID = v.column1);

INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, SellingPriceIn, SellingPriceOut)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5 FROM (VALUES
    ('H20001', '46', 'EPOETIN BETA 2000 IU INJ', 980.00, 940.00),
    ('H20002', '46', 'IRON DEXTRAN 50 MG/ML INJ', 420.00, 400.00),
    ('H20003', '46', 'CALCITRIOL 0.25 MCG CAP', 22.50, 21.00),
    ('HC0001', '45', 'DIALYZER FX80', 1950.00, 1890.00),
    ('HC0002', '45', 'TRANSDUCER PROTECTOR', 45.00, 42.00),
    ('HC0003', '45', 'SYRINGE 10 CC', 14.00, 12.50)
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocationItem i
                         WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);

INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('H20001', '46', 60), ('H20002', '46', 35), ('H20003', '46', 400),
    ('HC0001', '45', 25), ('HC0002', '45', 300), ('HC0003', '45', 500)
) AS v WHERE NOT EXISTS
    (SELECT 1 FROM INVENTORY..tbinvent i WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);
