-- Demo rows of the posted medicines and supplies and the pending returns: the
-- rooms' names and the nursing stations; for the admission 260158 (VILLANUEVA,
-- room W202) medicines and supplies issued on two charge slips, two price
-- adjustments, and returns under the credit memos CM27001 (medicines) and
-- CM27002 (supplies) with their bill-adjustment remarks; return requests of
-- which two are pending, one processed by the pharmacy and one revoked.
UPDATE BUILD_FILE..tbcoroom SET Description = 'WARD 2F - BED ' || SUBSTR(roomid, 2) WHERE roomid LIKE 'W%'
  AND Description IS NULL;
UPDATE BUILD_FILE..tbcoroom SET Description = 'PRIVATE ROOM' WHERE roomid LIKE 'P3%' AND Description IS NULL;
UPDATE BUILD_FILE..tbcoroom SET Description = 'SUITE' WHERE roomid LIKE 'S4%' AND Description IS NULL;
UPDATE BUILD_FILE..tbcoroom SET Description = 'INTENSIVE CARE UNIT' WHERE roomid LIKE 'ICU%' AND Description IS NULL;

INSERT INTO BUILD_FILE..tbCoStation (StationID, Station)
SELECT v.column1, v.column2 FROM (VALUES
    ('NUR', 'NURSING STATION 2F'), ('ICU', 'INTENSIVE CARE UNIT'), ('PICU', 'PEDIATRIC ICU'),
    ('NICU', 'NEONATAL ICU')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoStation s WHERE s.StationID = v.column1);

INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyIssued, Amount,
    UserID, LocationID, RoomID, RevenueID, StockCardRevenueID, TransType, PatientType, CardKind, CreditMemoNum,
    EncoderID, Description, Remarks)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9,
       v.column10, v.column11, v.column12, v.column12, v.column13, 'I', v.column14, v.column15, v.column16,
       v.column17, v.column18 FROM (VALUES
    ('10020219', '260158', '000101', '2026-02-17 08:10:00', 'C2701K', -2, NULL, 2500.00, 'DEMO', '20', 'W202', 'PH', 'C', NULL, NULL, 'DEMO', 'EPOETIN ALFA 4000 IU/ML INJ', NULL),
    ('10020219', '260158', '000103', '2026-02-17 08:10:00', 'C2701K', -4, NULL, 1062.00, 'DEMO', '20', 'W202', 'PH', 'C', NULL, NULL, 'DEMO', 'HEPARIN SODIUM 5000 IU/ML INJ', NULL),
    ('10020219', '260158', '000104', '2026-02-18 09:25:00', 'C2702K', -10, NULL, 187.50, 'NURSE', '20', 'W202', 'PH', 'C', NULL, NULL, 'NURSE', 'OMEPRAZOLE 40 MG CAP', NULL),
    ('10020219', '260158', '000104', '2026-02-18 15:00:00', 'C2702K', 0, NULL, 37.50, 'DEMO', '20', 'W202', 'PH', 'A', NULL, NULL, 'DEMO', 'OMEPRAZOLE 40 MG CAP', 'PRICE CORRECTION'),
    ('10020219', '260158', '000101', '2026-02-19 10:40:00', 'C2701K', 1, 2, 1250.00, 'DEMO', '20', 'W202', 'PH', 'C', 2, 'CM27001', 'SUPER', 'EPOETIN ALFA 4000 IU/ML INJ', 'EXPIRED'),
    ('10020219', '260158', '000103', '2026-02-19 10:40:00', 'C2701K', 1, 4, 265.50, 'DEMO', '20', 'W202', 'PH', 'C', 2, 'CM27001', 'SUPER', 'HEPARIN SODIUM 5000 IU/ML INJ', 'EXPIRED'),
    ('10020219', '260158', '210001', '2026-02-17 08:10:00', 'C2701K', -1, NULL, 1850.00, 'DEMO', '21', 'W202', 'CS', 'C', NULL, NULL, 'DEMO', 'DIALYZER F8 HPS', NULL),
    ('10020219', '260158', '210002', '2026-02-17 08:10:00', 'C2701K', -2, NULL, 1360.00, 'DEMO', '21', 'W202', 'CS', 'C', NULL, NULL, 'DEMO', 'BLOOD LINES SET', NULL),
    ('10020219', '260158', '210004', '2026-02-18 09:25:00', 'C2702K', -5, NULL, 175.00, 'NURSE', '21', 'W202', 'CS', 'C', NULL, NULL, 'NURSE', 'GAUZE PAD 4 X 4 (PACK)', NULL),
    ('10020219', '260158', '210004', '2026-02-18 15:00:00', 'C2702K', 0, NULL, 35.00, 'DEMO', '21', 'W202', 'CS', 'A', NULL, NULL, 'DEMO', 'GAUZE PAD 4 X 4 (PACK)', 'PRICE CORRECTION'),
    ('10020219', '260158', '210002', '2026-02-19 11:05:00', 'C2701K', 1, 2, 680.00, 'DEMO', '21', 'W202', 'CS', 'C', 2, 'CM27002', 'SUPER', 'BLOOD LINES SET', 'DAMAGED / BROKEN')
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard s
                         WHERE s.IdNum = '260158' AND s.RefNum IN ('C2701K', 'C2702K'));

INSERT INTO BILLING..tbBillAdjustInfo (Refnum, Remarks)
SELECT v.column1, v.column2 FROM (VALUES ('CM27001', 'EXPIRED'), ('CM27002', 'DAMAGED / BROKEN'))
    AS v WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbBillAdjustInfo b WHERE b.Refnum = v.column1);

INSERT INTO INVENTORY..tbPharmaCommunication (HospNum, IDNum, RevenueID, ItemID, QtyIssued, Quantity, Amount,
    ChargeSlip, CreditMemo, RequestDate, UserID, DepartmentID, Remarks, RecordStatus, isPosted)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9,
       v.column10, 'SUPER', 'KS', v.column11, v.column12, v.column13 FROM (VALUES
    ('10020219', '260158', 'PC', '000101', 2, 1, 1250.00, 'C2701K', 'CM27001', '2026-02-19 10:40:00', 'EXPIRED', 'P', 1),
    ('10020219', '260158', 'PC', '000103', 4, 1, 265.50, 'C2701K', 'CM27001', '2026-02-19 10:40:00', 'EXPIRED', NULL, 0),
    ('10020219', '260158', 'CC', '210002', 2, 1, 680.00, 'C2701K', 'CM27002', '2026-02-19 11:05:00', 'DAMAGED / BROKEN', '', 0),
    ('10020219', '260158', 'PC', '000104', 10, 4, 75.00, 'C2702K', 'CM27003', '2026-02-18 16:20:00', 'NOT USED / EXCESS', 'R', 0)
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbPharmaCommunication p WHERE p.IDNum = '260158');
