-- Receivable (late) charges posted after discharge, to list and revoke in the
-- older receivable windows: on the discharged visit 5010B of BENJAMIN CRUZ
-- (late charges allowed) slip C4301K holds a medicine of the package HEMO WITH
-- EPO (HP2) and a service; on the discharged admission 260149 of ELENA GARCIA
-- slip C4302K holds a service. Their requests KS4301 and KS4302 stand in the
-- unit's log book (the medicine) and the ward log book (the services), the
-- medicine on the stock card.

INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
    TransDate, UserID, EmployeeID, PatientType, Status, DoctorID, DoctorName, RoomID, PackageCode, PackageName,
    PackageAmount, UnitPrice, StatFlag, LocationID, ChargeType, RequestNum, LateCharge)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8,
       v.column9, 'DEMO', 'DEMO', v.column10, '', v.column11, v.column12, v.column13, v.column14, v.column15,
       v.column16, v.column17, v.column18, v.column19, 'D', v.column20, 1
FROM (VALUES
    ('10020512', '5010B', 'C4301K', 'KM', 'KM0001', 'EPOETIN ALFA 4000 IU/ML INJ', 1, 1200.00, '2026-02-28 10:20:00',
     'O', 'D011', 'Dr. LIGAYA BERNARDO', 'OPD', 'HP2', 'HEMO WITH EPO', 1200.00, 1200.00, '', '199', 'KS4301'),
    ('10020512', '5010B', 'C4301K', 'KS', '1001', 'HEMODIALYSIS SESSION', 1, 2900.00, '2026-02-28 10:20:00',
     'O', 'D011', 'Dr. LIGAYA BERNARDO', 'OPD', NULL, NULL, NULL, 2900.00, 'N', NULL, 'KS4301'),
    ('10020150', '260149', 'C4302K', 'KS', '1001', 'HEMODIALYSIS SESSION', 1, 2800.00, '2026-03-02 08:40:00',
     'I', 'D013', 'Dr. CECILIA MAGSINO', 'S410', NULL, NULL, NULL, 2800.00, 'N', NULL, 'KS4302')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoCharging c WHERE c.RefNum IN ('C4301K', 'C4302K'));

INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyIssued, Amount, UserID,
    LocationID, RoomID, RevenueID, StockCardRevenueID, TransType, PatientType, EncoderID, Description, PackageID)
SELECT '10020512', '5010B', 'KM0001', '2026-02-28 10:20:00', 'C4301K', -1, 0, 1200.00, 'DEMO', '199', 'OPD', 'PH',
       'PH', '', 'O', 'DEMO', 'EPOETIN ALFA 4000 IU/ML INJ', 'HP2'
WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard s WHERE s.RefNum = 'C4301K');

INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (HospNum, Idnum, PatientType, ItemID, Amount, Quantity, RequestDate,
    RevenueID, UserID, ItemDescription, DepartmentCode, StatFlag, ItemKind, RefNum, RecordStatus)
SELECT '10020512', '5010B', 'O', 'KM0001', 1200.00, 1, '2026-02-28 10:20:00', 'PH', 'DEMO',
       'EPOETIN ALFA 4000 IU/ML INJ', 'KS', 'N', '0', 'KS4301', ''
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisLogbook b WHERE b.RefNum = 'KS4301');

INSERT INTO STATION..tbNurseLogBook (idnum, hospnum, RequestNum, RevenueID, ItemID, ItemName, Quantity, Amount,
    DoctorID, PatientType, RoomID, Requestdate, RequestBy, RecordStatus)
SELECT v.column1, v.column2, v.column3, 'KS', '1001', 'HEMODIALYSIS SESSION', 1, v.column4, v.column5, v.column6,
       v.column7, v.column8, 'DEMO', ''
FROM (VALUES
    ('5010B', '10020512', 'KS4301', 2900.00, 'D011', 'O', 'OPD', '2026-02-28 10:20:00'),
    ('260149', '10020150', 'KS4302', 2800.00, 'D013', 'I', 'S410', '2026-03-02 08:40:00')
) AS v
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseLogBook b WHERE b.RequestNum IN ('KS4301', 'KS4302'));
