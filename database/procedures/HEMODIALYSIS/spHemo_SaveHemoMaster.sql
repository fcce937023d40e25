-- Leaves one open hemodialysis registration row for an admission with the
-- values given: updates the admission's row that is not revoked, or inserts one.
-- :p1 hospital number, :p2 admission number, :p3 hemodialysis number, :p4 plan
-- ('C' personal, 'H' company/HMO), :p5 account number, :p6 patient type, :p7
-- encoding user, :p8 registered flag ('Y' or ''), :p9 doctor code, :p10 unused,
-- :p11 PWD card number, :p12 PWD card expiry (date or Null), :p13 claimant
-- ('Y'/'N'), :p14 PHIC number, :p15 medicare type code, :p16 its description,
-- :p17 hemodialysis admission date-time.
UPDATE HEMODIALYSIS..tbHemoMaster
SET HemoNum = :p3, Hospnum = :p1, HospPlan = :p4, AccountNum = :p5, PatientType = :p6, UserID = :p7,
    isHemoRegister = :p8, DoctorID = :p9, PWDID = :p11, PWDIDExpiration = :p12, Claimant = :p13,
    MedicareID = :p14, MedType = :p15, MedTypeDesc = :p16, HemoAdmDate = :p17
WHERE IDnum = :p2 AND COALESCE(OPDStatus, '') <> 'R';
INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, Hospnum, IDnum, AccountNum, HospPlan, AdmDate, HemoAdmDate, Dcrdate,
    OPDStatus, UserID, DoctorID, PatientType, isHemoRegister, PWDID, PWDIDExpiration, Claimant, MedicareID, MedType,
    MedTypeDesc)
SELECT :p3, :p1, :p2, :p5, :p4, GETDATE(), :p17, NULL, CASE WHEN :p6 = 'I' THEN NULL ELSE 'H' END, :p7, :p9, :p6,
       :p8, :p11, :p12, :p13, :p14, :p15, :p16
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = :p2 AND COALESCE(OPDStatus, '') <> 'R');
