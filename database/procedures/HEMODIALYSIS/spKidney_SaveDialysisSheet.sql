-- Saves the dialysis sheet of an admission and request on its stored record
-- (one row per admission number and request number, added when missing).
-- :p1 hospital number, :p2 admission number, :p3 request number, :p4 dialysis
-- number, :p5 machine number, :p6 patient type, :p7 previous dry weight, :p8
-- weight before dialysis, :p9 weight gain, :p10 weight after dialysis, :p11 and
-- :p12 blood pressure before and after, :p13 vascular access, :p14 physical
-- findings, :p15 ordered target UF, :p16 other orders, :p17 dialyzer, :p18 new,
-- :p19 reuse, :p20 heparin, :p21 dialysis bath, :p22 additives, :p23 dialysate,
-- :p24 flow rate, :p25 user id. Texts are stored as given.
INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (IdNum, RequestNum)
SELECT :p2, :p3
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE IdNum = :p2 AND RequestNum = :p3);

UPDATE HEMODIALYSIS..tbHemodialysisResultEntry
SET HospNum = :p1,
    DialysisNumber = :p4,
    MachineNumber = :p5,
    PatientType = :p6,
    PreviousDryWt = :p7,
    PreHDWt = :p8,
    WeightGain = :p9,
    PostHDWt = :p10,
    PreHDBP = :p11,
    PostHDBP = :p12,
    VascularAccess = :p13,
    PhysicalFindings = :p14,
    OrderTargetUF = :p15,
    OrderOthers = :p16,
    Dialyzer = :p17,
    "New" = :p18,
    Reuse = :p19,
    Heparin = :p20,
    DialysisBath = :p21,
    Additives = :p22,
    Dialysate = :p23,
    FlowRate = :p24,
    UserId = :p25
WHERE IdNum = :p2 AND RequestNum = :p3;
