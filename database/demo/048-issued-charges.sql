-- The charging rows of the medicines and supplies issued to PEDRO VILLANUEVA
-- (260158) on the charge slips C2701K and C2702K, whose stock-card lines stand
-- already: the unit's charge entry writes both, so that the statement of
-- account and the posted-charge lists show what the returns are taken from.
-- The requesting doctor is the admission's attending doctor; no package, no stat.
INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
    TransDate, UserID, PatientType, DoctorID, DoctorName, RoomID, PackageCode, [LineNo], UnitPrice, StatFlag,
    LocationID, ChargeType, SectionID, RequestNum, PackageName, PackageAmount, DoctorID2, LateCharge, EmployeeID,
    Status)
SELECT '10020219', '260158', v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8,
       'I', 'D012', 'Dr. ERNESTO OCAMPO', 'W202', NULL, v.column9, v.column10, 'N', v.column11, 'D', '', v.column12,
       NULL, NULL, '', 0, v.column8, ''
FROM (VALUES
    ('C2701K', 'PH', '000101', 'EPOETIN ALFA 4000 IU/ML INJ', 2, 2500.00, '2026-02-17 08:10:00', 'DEMO', 1, 1250.00, '20', 'KS2701'),
    ('C2701K', 'PH', '000103', 'HEPARIN SODIUM 5000 IU/ML INJ', 4, 1062.00, '2026-02-17 08:10:00', 'DEMO', 2, 265.50, '20', 'KS2701'),
    ('C2701K', 'CS', '210001', 'DIALYZER F8 HPS', 1, 1850.00, '2026-02-17 08:10:00', 'DEMO', 3, 1850.00, '21', 'KS2701'),
    ('C2701K', 'CS', '210002', 'BLOOD LINES SET', 2, 1360.00, '2026-02-17 08:10:00', 'DEMO', 4, 680.00, '21', 'KS2701'),
    ('C2702K', 'PH', '000104', 'OMEPRAZOLE 40 MG CAP', 10, 187.50, '2026-02-18 09:25:00', 'NURSE', 1, 18.75, '20', 'KS2702'),
    ('C2702K', 'CS', '210004', 'GAUZE PAD 4 X 4 (PACK)', 5, 175.00, '2026-02-18 09:25:00', 'NURSE', 2, 35.00, '21', 'KS2702')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoCharging c WHERE c.IdNum = '260158' AND c.RefNum IN ('C2701K', 'C2702K'));
