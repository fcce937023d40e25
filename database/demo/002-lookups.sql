-- Demo rows behind the shared lookups: the kidney slip counter, the
-- charge-slip counters, stock locations, formulary and classified items, a
-- special patient, insurer numbers, an old unpaid balance and a slip the
-- laboratory already holds.

-- The next kidney-service slip is C1500K.
INSERT OR IGNORE INTO STATION..tbKidneySlip (RefNum) VALUES (1500);

INSERT OR IGNORE INTO CLINICAL_AREA..tbChargeSlipSetUp (DepartmentCode, IPDSlip, OPDSlip) VALUES ('HD', 1025, 3040);

-- Pharmacy and central supply; central supply's kind is left to its revenue code's stock card.
INSERT OR IGNORE INTO INVENTORY..tbInvLocation (LocationID, InventoryType) VALUES ('20', 'P'), ('21', '');

INSERT OR IGNORE INTO STATION..tbPNFList (ItemID, Description) VALUES
    ('000101', 'EPOETIN ALFA 4000 IU/ML INJ'),
    ('000102', 'IRON SUCROSE 20 MG/ML INJ'),
    ('000103', 'HEPARIN SODIUM 5000 IU/ML INJ');
INSERT OR IGNORE INTO HEMODIALYSIS..tbHemoItemClassification (ItemID, ClassificationType) VALUES
    ('000101', 'I'), ('000102', 'I'), ('000103', 'I'), ('000104', 'I');

-- FERNANDO RAMOS (260164) is priced as a special patient.
INSERT OR IGNORE INTO STATION..tbNurseSpecialPatient (IdNum, isSpecial) VALUES ('260164', 1);

-- Insurer numbers of three registrations (valid national health insurance members).
UPDATE HEMODIALYSIS..tbHemoMaster SET MedicareID = '01-050123456-7' WHERE IDnum = '260140';
UPDATE HEMODIALYSIS..tbHemoMaster SET MedicareID = '01-050234567-8' WHERE IDnum = '5001B';
UPDATE HEMODIALYSIS..tbHemoMaster SET MedicareID = '01-050345678-9' WHERE IDnum = '5004B';

-- MARIA SANTOS owes on two earlier visits.
INSERT OR IGNORE INTO PATIENT_DATA..tbAdmOldAccounts (HospNum, IdNum, Balance) VALUES
    ('10020045', '4810B', 1250.50), ('10020045', '4877B', 830.00);

INSERT OR IGNORE INTO LABORATORY..tbLabChargeSlip (ChargeSlip, IdNum, TransDate) VALUES
    ('C1499K', '5002B', '2026-03-01 10:15:00');
