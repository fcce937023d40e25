-- Demo rows of the charge pricing: a company with a mark-up ("VA"), an HMO
-- in-patient in a neonatal intensive-care room, an HMO outpatient seen at the
-- emergency room, a "VA" in-patient, and formulary rows for the unit's stock.

INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, MarkupIn, MarkupOut)
SELECT 'VA', 'VETERANS AFFAIRS OFFICE', 10, 10
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = 'VA');

INSERT INTO BUILD_FILE..tbcoroom (roomid, RoomClassID, StationID)
SELECT 'NICU1', 'B', 'NICU'
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoroom r WHERE r.roomid = 'NICU1');

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode,
    BirthDate, Age, CivilStatus, Cellnum, Sex, Occupation, PWDID, SeniorCitizen)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, '3100', v.column7, v.column8, '1',
    NULL, v.column9, NULL, NULL, 0
FROM (VALUES
    ('10029001', 'BAUTISTA', 'ANGELO', 'CRUZ', '3 LUNA ST.', 'SAN ROQUE', '2026-02-01', 0, 'M'),
    ('10029002', 'NAVARRO', 'LOURDES', 'PASCUAL', '88 DEL PILAR ST.', 'POBLACION', '1970-06-18', 55, 'F'),
    ('10029003', 'VILLANUEVA', 'ERNESTO', 'MAGNO', '21 AGUINALDO ST.', 'SAN ISIDRO', '1950-09-09', 75, 'M')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster m WHERE m.HospNum = v.column1);

INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, BillingDate, DcrDate, Roomid, Userid,
    isHemoDialysis, AttendingDr1)
SELECT v.column1, v.column2, v.column3, v.column4, NULL, NULL, v.column5, 'DEMO', 1, 'D010'
FROM (VALUES
    ('269001', '10029001', 'H001', '2026-02-26 07:40:00', 'NICU1'),
    ('269003', '10029003', 'VA', '2026-02-27 10:05:00', 'S410')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient p WHERE p.Idnum = v.column1);

INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, isHemodialysis, DoctorID1,
    OPDStatus, HemoNum, DcrDate, BillingDate, PatientType, ERNUM)
SELECT '10029002', '9001B', '2026-02-28 22:15:00', 'H002', 'DEMO', 1, 'D011', 'H', '91', NULL, NULL, 'O', 'ER-26-0417'
WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient o WHERE o.Idnum = '9001B');

INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, Hospnum, IDnum, AccountNum, HospPlan, AdmDate, HemoAdmDate,
    Dcrdate, OPDStatus, UserID, DoctorID, PatientType, isHemoRegister, Claimant, RevokeUserName, RevokeDate,
    BillingDate)
SELECT v.column1, v.column2, v.column3, v.column4, 'C', v.column5, v.column5, NULL, v.column6, 'DEMO', v.column7,
    v.column8, 'Y', 'N', NULL, NULL, NULL
FROM (VALUES
    ('90', '10029001', '269001', 'H001', '2026-02-26 08:00:00', NULL, 'D010', 'I'),
    ('91', '10029002', '9001B', 'H002', '2026-02-28 22:30:00', 'H', 'D011', 'O'),
    ('92', '10029003', '269003', 'VA', '2026-02-27 10:30:00', NULL, 'D010', 'I')
) AS v WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h WHERE h.IDnum = v.column3);

-- The unit's stock under the formulary: both medicines are classified, only
-- epoetin is on the national formulary, so iron sucrose is put to the nurse
-- for a member of the national health insurance.
INSERT OR IGNORE INTO HEMODIALYSIS..tbHemoItemClassification (ItemID, ClassificationType) VALUES
    ('KM0001', 'I'), ('KM0002', 'I');
INSERT OR IGNORE INTO STATION..tbPNFList (ItemID, Description) VALUES
    ('KM0001', 'EPOETIN ALFA 4000 IU/ML INJ');

-- Two formulary medicines kept under their numeric codes at the unit's medicine
-- location, so that a code typed as digits is found at once.
INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, SellingPriceIn, SellingPriceOut)
SELECT v.column1, '199', v.column2, v.column3, v.column4 FROM (VALUES
    ('000101', 'EPOETIN ALFA 4000 IU/ML INJ (PNF)', 1150.00, 1100.00),
    ('000104', 'SEVELAMER 800 MG TAB', 36.00, 34.50)
) AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocationItem i
                         WHERE i.ItemID = v.column1 AND i.LocationID = '199');
INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand)
SELECT v.column1, '199', v.column2 FROM (VALUES ('000101', 20), ('000104', 120)) AS v
WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbinvent i WHERE i.ItemID = v.column1 AND i.LocationID = '199');
