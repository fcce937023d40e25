-- Demo rows of the packages: an HMO and a NON-HMO hemodialysis package with
-- medicines (KM) and supplies (KU), to type as a Dept. Code in Post Charges;
-- three admission packages for the "HEMO Package" and "View Packages"
-- pickers: one with a creatinine test of three specimens and an unused item,
-- one with an item short of stock (KM0006 has none), one of services only;
-- and a package posted on slip C3601K of visit 5011B, to break down.

INSERT INTO HEMODIALYSIS..tbhemopackage (Revenueid, Itemid, ItemDescription, Quantity, Amount, PackageName,
    PackageCode, PackageAmount, PackageType)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9
FROM (VALUES
    ('KS', '1001', 'HEMODIALYSIS SESSION', 1, 2500, 'HMO DIALYSIS PACKAGE', 'PK36H', 5000, 1),
    ('KM', 'KM0001', 'EPOETIN ALFA 4000 IU/ML INJ', 2, 2400, 'HMO DIALYSIS PACKAGE', 'PK36H', 5000, 1),
    ('KU', 'KU0001', 'DIALYZER F8 HPS', 1, 1850, 'HMO DIALYSIS PACKAGE', 'PK36H', 5000, 1),
    ('KS', '1001', 'HEMODIALYSIS SESSION', 1, 2800, 'REGULAR DIALYSIS SET', 'PK36N', 0, 0),
    ('KM', 'KM0003', 'HEPARIN SODIUM 5000 IU/ML INJ', 3, 796.5, 'REGULAR DIALYSIS SET', 'PK36N', 0, 0),
    ('KU', 'KU0002', 'BLOOD LINES SET', 2, 1360, 'REGULAR DIALYSIS SET', 'PK36N', 0, 0)
) AS v
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbhemopackage p WHERE p.PackageCode IN ('PK36H', 'PK36N'));

INSERT INTO STATION..tbNurseAdmPackage (PackageCode, Description)
SELECT v.column1, v.column2 FROM (VALUES
    ('AP361', 'DIALYSIS STARTER PACK'),
    ('AP362', 'ANEMIA CARE PACK'),
    ('AP363', 'MONTHLY LABORATORY PANEL')
) AS v WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseAdmPackage p WHERE p.PackageCode = v.column1);

INSERT INTO STATION..tbNurseAdmPackageItem (PackageCode, LineNo, ItemID, RevenueID, Description, Quantity, Amount,
    LocationID, ItemMark)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9
FROM (VALUES
    ('AP361', 1, '1001', 'KS', 'HEMODIALYSIS SESSION', 1, 2800, '', '1'),
    ('AP361', 2, 'CREA', 'LB', 'CREATININE', 1, 180, '', '1'),
    ('AP361', 3, 'KU0003', 'KU', 'AV FISTULA NEEDLE G16', 2, 190, '200', '1'),
    ('AP361', 4, 'KM0005', 'KM', 'PARACETAMOL 500 MG TAB', 10, 42.5, '199', '2'),
    ('AP362', 1, 'KM0001', 'KM', 'EPOETIN ALFA 4000 IU/ML INJ', 2, 2500, '199', '1'),
    ('AP362', 2, 'KM0002', 'KM', 'IRON SUCROSE 100 MG/5 ML INJ', 1, 780, '199', '1'),
    ('AP362', 3, 'KM0006', 'KM', 'ÑORA VITAMIN B COMPLEX TAB', 30, 360, '199', '1'),
    ('AP363', 1, 'CBC', 'LB', 'COMPLETE BLOOD COUNT', 1, 250, '', '1'),
    ('AP363', 2, 'CREA', 'LB', 'CREATININE', 1, 180, '', '1'),
    ('AP363', 3, 'K', 'LB', 'POTASSIUM', 1, 150, '', '2')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseAdmPackageItem i WHERE i.PackageCode IN ('AP361', 'AP362', 'AP363'));

-- The HMO package posted for ESTRELLA LOPEZ: the session in the charging
-- rows, the medicine and the supply on the stock card stamped with the package.
INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
    TransDate, UserID, EmployeeID, PatientType, Status, DoctorID, DoctorName, RoomID, PackageCode, PackageName,
    PackageAmount, UnitPrice, StatFlag, LocationID, ChargeType, RequestNum, LateCharge)
SELECT '10020537', '5011B', 'C3601K', v.column1, v.column2, v.column3, v.column4, v.column5,
       '2026-02-28 10:20:00', 'DEMO', 'DEMO', 'O', '', 'D012', 'Dr. ERNESTO OCAMPO', 'OPD', 'PK36H',
       'HMO DIALYSIS PACKAGE', 5000, v.column6, '', v.column7, 'D', 'KS3601', 0
FROM (VALUES
    ('KS', '1001', 'HEMODIALYSIS SESSION', 1, 2500, 2500, NULL),
    ('KM', 'KM0001', 'EPOETIN ALFA 4000 IU/ML INJ', 2, 2400, 1200, '199'),
    ('KU', 'KU0001', 'DIALYZER F8 HPS', 1, 1850, 1850, '200')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoCharging c WHERE c.RefNum = 'C3601K');

INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyIssued, Amount, UserID,
    LocationID, RoomID, RevenueID, StockCardRevenueID, TransType, PatientType, EncoderID, Description, PackageID)
SELECT '10020537', '5011B', v.column1, '2026-02-28 10:20:00', 'C3601K', v.column2, 0, v.column3, 'DEMO',
       v.column4, 'OPD', v.column5, v.column5, '', 'O', 'DEMO', v.column6, 'PK36H'
FROM (VALUES
    ('KM0001', -2, 2400, '199', 'PH', 'EPOETIN ALFA 4000 IU/ML INJ'),
    ('KU0001', -1, 1850, '200', 'CS', 'DIALYZER F8 HPS')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard s WHERE s.RefNum = 'C3601K');
