-- Demo rows of the pharmacy and supply requests: medicines at the pharmacy
-- (location 20, some stocked already by the code-search demo) and supplies at the
-- central supply (location 21) with numeric
-- codes, one inactive item and one without stock at each, generic names, stock
-- checking and request forms switched on, and the request counter.
INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, SellingPriceIn, SellingPriceOut, Status,
    GenericName, ClassificationCode, Classification)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9 FROM (VALUES
    ('000101', '20', 'EPOETIN ALFA 4000 IU/ML INJ', 1250.00, 1200.00, 0, 'EPOETIN ALFA', 'ANM', 'ANTIANEMIC'),
    ('000102', '20', 'IRON SUCROSE 20 MG/ML INJ', 780.00, 750.00, 0, 'IRON SUCROSE', 'ANM', 'ANTIANEMIC'),
    ('000103', '20', 'HEPARIN SODIUM 5000 IU/ML INJ', 265.50, 250.00, 0, 'HEPARIN', 'ACG', 'ANTICOAGULANT'),
    ('000104', '20', 'OMEPRAZOLE 40 MG CAP', 18.75, 17.50, 0, 'OMEPRAZOLE', 'GIT', 'ANTACID'),
    ('000105', '20', 'RANITIDINE 150 MG TAB', 6.00, 5.50, 1, 'RANITIDINE', 'GIT', 'ANTACID'),
    ('000106', '20', 'CALCITRIOL 0.25 MCG CAP', 22.00, 21.00, 0, 'CALCITRIOL', 'VIT', 'VITAMIN'),
    ('000107', '20', 'ÑORA PARACETAMOL 500 MG TAB', 4.25, 4.00, 0, 'PARACETAMOL', 'ANL', 'ANALGESIC'),
    ('210001', '21', 'DIALYZER F8 HPS', 1850.00, 1800.00, 0, NULL, NULL, NULL),
    ('210002', '21', 'BLOOD LINES SET', 680.00, 650.00, 0, NULL, NULL, NULL),
    ('210003', '21', 'AV FISTULA NEEDLE G16', 95.00, 90.00, 0, NULL, NULL, NULL),
    ('210004', '21', 'GAUZE PAD 4 X 4 (PACK)', 35.00, 32.00, 0, NULL, NULL, NULL),
    ('210005', '21', 'SYRINGE 10 CC', 12.00, 11.00, 1, NULL, NULL, NULL),
    ('210006', '21', 'SURGICAL GLOVES 7.5', 25.00, 24.00, 0, NULL, NULL, NULL),
    ('000201', '21', 'ALCOHOL 70% 500 ML', 85.00, 80.00, 0, NULL, NULL, NULL),
    ('000202', '21', 'MICROPORE TAPE 1 IN', 60.00, 55.00, 0, NULL, NULL, NULL)
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocationItem i
                         WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);

INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('000101', '20', 40), ('000102', '20', 25), ('000103', '20', 60), ('000104', '20', 120), ('000105', '20', 50),
    ('000106', '20', 0), ('000107', '20', 300), ('210001', '21', 30), ('210002', '21', 45), ('210003', '21', 200),
    ('210004', '21', 0), ('210005', '21', 80), ('210006', '21', 10)
) AS v WHERE NOT EXISTS
    (SELECT 1 FROM INVENTORY..tbinvent i WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);

INSERT INTO INVENTORY..tbInvGeneric (GenericID, GenericName, ClassificationName)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('900001', 'ERYTHROPOIETIN', 'ANTIANEMIC'),
    ('900002', 'SEVELAMER CARBONATE', 'PHOSPHATE BINDER'),
    ('900003', 'FOLIC ACID', 'VITAMIN')
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvGeneric g WHERE g.GenericID = v.column1);

INSERT INTO INVENTORY..tbInvChargeSlipCounter (LastCreditMemo, LastAdjustmentSlip)
SELECT 5000, 7000 WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvChargeSlipCounter);

INSERT INTO HEMODIALYSIS..tbNurseHemoSlip (RequestNum)
SELECT 41 WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbNurseHemoSlip);

UPDATE HEMODIALYSIS..tbKidneySettings SET AllowPrintRequestForm = 1;
UPDATE PATIENT_DATA..tbHospitalInfo SET AllowZeroOnHand = 1;
