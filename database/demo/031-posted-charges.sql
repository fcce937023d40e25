-- Two posted charge slips of the visit 5007B of CARMELITA DELA ROSA, to list,
-- re-print and cancel in Post Charges: C3101K with a service and a medicine,
-- C3102K with the BASIC HEMO PACKAGE (a service and a supply). Their request
-- numbers KS3101 and KS3102 stand in the ward log book (services) and in the
-- unit's log book (medicines and supplies), the stock lines on the stock card.
-- The originals of the reports' three older reversals are marked cancelled.

INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
    TransDate, UserID, EmployeeID, PatientType, Status, DoctorID, DoctorName, RoomID, PackageCode, PackageName,
    PackageAmount, UnitPrice, StatFlag, LocationID, ChargeType, RequestNum, LateCharge)
SELECT '10020459', '5007B', v.column1, v.column2, v.column3, v.column4, v.column5, v.column6,
       v.column7, 'NURSE', 'NURSE', 'O', '', 'D012',
       'Dr. ERNESTO OCAMPO', 'OPD', v.column8, v.column9, v.column10, v.column12, v.column13, v.column14,
       'D', v.column15, 0
FROM (VALUES
    ('C3101K', 'KS', '1001', 'HEMODIALYSIS SESSION', 1, 2900.00, '2026-02-26 15:10:00', NULL, NULL, NULL, 1, 2900.00, 'N', NULL, 'KS3101'),
    ('C3101K', 'KM', 'KM0001', 'EPOETIN ALFA 4000 IU/ML INJ', 1, 1200.00, '2026-02-26 15:10:00', NULL, NULL, NULL, 2, 1200.00, '', '199', 'KS3101'),
    ('C3102K', 'KS', '1001', 'HEMODIALYSIS SESSION', 1, 2500.00, '2026-02-26 15:10:00', 'HP1', 'BASIC HEMO PACKAGE', 3200.00, 1, 2500.00, '', NULL, 'KS3102'),
    ('C3102K', 'KU', 'KU0001', 'DIALYZER F8 HPS', 1, 700.00, '2026-02-26 15:10:00', 'HP1', 'BASIC HEMO PACKAGE', 3200.00, 2, 700.00, '', '200', 'KS3102')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoCharging c WHERE c.RefNum IN ('C3101K', 'C3102K'));

INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyIssued, Amount, UserID,
    LocationID, RoomID, RevenueID, StockCardRevenueID, TransType, PatientType, EncoderID, Description, PackageID)
SELECT '10020459', '5007B', v.column1, '2026-02-26 15:10:00', v.column2, -1, 0,
       v.column3, 'NURSE', v.column4, 'OPD', v.column5, v.column5, '', 'O', 'NURSE', v.column6, v.column7
FROM (VALUES
    ('KM0001', 'C3101K', 1200.00, '199', 'PH', 'EPOETIN ALFA 4000 IU/ML INJ', ''),
    ('KU0001', 'C3102K', 700.00, '200', 'CS', 'DIALYZER F8 HPS', 'HP1')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard s WHERE s.RefNum IN ('C3101K', 'C3102K'));

INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (HospNum, Idnum, PatientType, ItemID, Amount, Quantity, RequestDate,
    RevenueID, UserID, ItemDescription, DepartmentCode, StatFlag, ItemKind, RefNum, RecordStatus)
SELECT '10020459', '5007B', 'O', v.column1, v.column2, 1, '2026-02-26 15:10:00',
       v.column3, 'NURSE', v.column4, 'KS', 'N', '0', v.column5, ''
FROM (VALUES
    ('KM0001', 1200.00, 'PH', 'EPOETIN ALFA 4000 IU/ML INJ', 'KS3101'),
    ('KU0001', 700.00, 'CS', 'DIALYZER F8 HPS', 'KS3102')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisLogbook b WHERE b.RefNum IN ('KS3101', 'KS3102'));

INSERT INTO STATION..tbNurseLogBook (idnum, hospnum, RequestNum, RevenueID, ItemID, ItemName, Quantity, Amount,
    DoctorID, PatientType, RoomID, Requestdate, RequestBy, RecordStatus)
SELECT '5007B', '10020459', v.column1, 'KS', '1001', 'HEMODIALYSIS SESSION', 1, v.column2, 'D012', 'O', 'OPD',
       '2026-02-26 15:10:00', 'NURSE', ''
FROM (VALUES ('KS3101', 2900.00), ('KS3102', 2500.00)) AS v
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseLogBook b WHERE b.RequestNum IN ('KS3101', 'KS3102'));

UPDATE HEMODIALYSIS..tbHemoCharging SET CancelledBy = 'DEMO', CancelDate = TransDate, CancelReason = 'WRONG PATIENT'
WHERE IdNum = '260143' AND RefNum = 'C1402K' AND RevenueID = 'CS' AND ItemID = 'CS0202'
  AND COALESCE(Status, '') <> 'C' AND CancelledBy IS NULL;
UPDATE HEMODIALYSIS..tbHemoCharging SET CancelledBy = 'DEMO', CancelDate = TransDate, CancelReason = 'DOUBLE ENTRY'
WHERE IdNum = '5002B' AND RefNum = 'C1410K' AND RevenueID = 'LB' AND ItemID = 'LB0010'
  AND COALESCE(Status, '') <> 'C' AND CancelledBy IS NULL;
UPDATE HEMODIALYSIS..tbHemoCharging SET CancelledBy = 'DEMO', CancelDate = TransDate, CancelReason = 'RETURNED TO PHARMACY'
WHERE IdNum = '260146' AND RefNum = 'C1433K' AND RevenueID = 'PH' AND ItemID = '000101'
  AND COALESCE(Status, '') <> 'C' AND CancelledBy IS NULL;
