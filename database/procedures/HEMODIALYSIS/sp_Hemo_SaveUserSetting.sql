-- Stores the rights row of employee :p1 (created when missing, never deleted): the switches
-- :p2 isRegister, :p3 isCashAssessment, :p4 isNurseActivity, :p5 isPostCharge,
-- :p6 isCSRReqeust, :p7 isPHRequest, :p8 isMaintenance, :p9 isReports, :p10 isReceivableEntry,
-- :p11 isRevokeRegister, :p12 isPatientLedger, :p13 isCancelCharges, :p14 isEditRegister,
-- :p15 isAllowReturnPostMedicineSupplies, each '1' or '0'.
INSERT INTO HEMODIALYSIS..tbHemoUserSetting (EmpID)
SELECT TRIM(:p1)
WHERE TRIM(COALESCE(:p1, '')) <> ''
  AND NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoUserSetting s WHERE s.EmpID = TRIM(:p1) COLLATE NOCASE);

UPDATE HEMODIALYSIS..tbHemoUserSetting
SET isRegister = CAST(:p2 AS INTEGER),
    isCashAssessment = CAST(:p3 AS INTEGER),
    isNurseActivity = CAST(:p4 AS INTEGER),
    isPostCharge = CAST(:p5 AS INTEGER),
    isCSRReqeust = CAST(:p6 AS INTEGER),
    isPHRequest = CAST(:p7 AS INTEGER),
    isMaintenance = CAST(:p8 AS INTEGER),
    isReports = CAST(:p9 AS INTEGER),
    isReceivableEntry = CAST(:p10 AS INTEGER),
    isRevokeRegister = CAST(:p11 AS INTEGER),
    isPatientLedger = CAST(:p12 AS INTEGER),
    isCancelCharges = CAST(:p13 AS INTEGER),
    isEditRegister = CAST(:p14 AS INTEGER),
    isAllowReturnPostMedicineSupplies = CAST(:p15 AS INTEGER)
WHERE EmpID = TRIM(:p1) COLLATE NOCASE;
