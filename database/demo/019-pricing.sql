-- Demo rows of the charge pricing: a company with a mark-up ("VA"), a neonatal
-- intensive-care room, patients of each pricing kind, and formulary rows and
-- numeric item codes for the unit's stock.

INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, MarkupIn, MarkupOut)
SELECT 'VA', 'VETERANS AFFAIRS OFFICE', 10, 10
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = 'VA');

INSERT INTO BUILD_FILE..tbcoroom (roomid, RoomClassID, StationID)
SELECT 'NICU1', 'B', 'NICU'
WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoroom r WHERE r.roomid = 'NICU1');

-- Three of the demo's patients take the pricing cases: the in-patient in ICU2
-- (260167) moves to the neonatal intensive-care room on an HMO account,
-- the in-patient 260170 is on the "VA" account, and the visit 5005B is an HMO
-- patient's emergency-room visit.
UPDATE PATIENT_DATA..tbPatient SET Roomid = 'NICU1', AccountNum = 'H001' WHERE Idnum = '260167';
UPDATE HEMODIALYSIS..tbHemoMaster SET AccountNum = 'H001' WHERE IDnum = '260167';
UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'VA' WHERE Idnum = '260170';
UPDATE HEMODIALYSIS..tbHemoMaster SET AccountNum = 'VA' WHERE IDnum = '260170';
UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'H002', ERNUM = 'ER-26-0417' WHERE Idnum = '5005B';
UPDATE HEMODIALYSIS..tbHemoMaster SET AccountNum = 'H002' WHERE IDnum = '5005B';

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
