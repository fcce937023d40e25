-- Demo rows of the charge entry: the patient-discount code, the unit's priced
-- and stocked medicines (location 199, department KM) and supplies (location
-- 200, department KU), so that the drug lists and the stock card have items.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, KidneyActive)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5 FROM (VALUES
    ('SM', 'PATIENT DISCOUNT', '', '', 'Y')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode r WHERE r.RevenueID = v.column1);
UPDATE BUILD_FILE..tbCoRevenueCode SET KidneyActive = 'Y' WHERE RevenueID IN ('KS', 'MD', 'KM', 'KU', 'SM');

INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, SellingPriceIn, SellingPriceOut)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5 FROM (VALUES
    ('KM0001', '199', 'EPOETIN ALFA 4000 IU/ML INJ', 1250.00, 1200.00),
    ('KM0002', '199', 'IRON SUCROSE 100 MG/5 ML INJ', 780.00, 750.00),
    ('KM0003', '199', 'HEPARIN SODIUM 5000 IU/ML INJ', 265.50, 250.00),
    ('KM0004', '199', 'CALCIUM CARBONATE 500 MG TAB', 8.50, 8.00),
    ('KM0005', '199', 'PARACETAMOL 500 MG TAB', 4.25, 4.00),
    ('KM0006', '199', 'ÑORA VITAMIN B COMPLEX TAB', 12.00, 11.50),
    ('KU0001', '200', 'DIALYZER F8 HPS', 1850.00, 1800.00),
    ('KU0002', '200', 'BLOOD LINES SET', 680.00, 650.00),
    ('KU0003', '200', 'AV FISTULA NEEDLE G16', 95.00, 90.00),
    ('KU0004', '200', 'NORMAL SALINE 1 L', 120.00, 115.00),
    ('KU0005', '200', 'GAUZE PAD 4 X 4 (PACK)', 35.00, 32.00)
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocationItem i
                         WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);

INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('KM0001', '199', 40), ('KM0002', '199', 25), ('KM0003', '199', 60), ('KM0004', '199', 500),
    ('KM0005', '199', 300), ('KM0006', '199', 0), ('KU0001', '200', 30), ('KU0002', '200', 45),
    ('KU0003', '200', 200), ('KU0004', '200', 80), ('KU0005', '200', 150)
) AS v WHERE NOT EXISTS
    (SELECT 1 FROM INVENTORY..tbinvent i WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);
