-- Saves one monitoring row of a dialysis: the row of the admission, request and
-- row number is replaced, or added when there is none.
-- :p1 hospital number (the rows carry none), :p2 admission number, :p3 request
-- number, :p4 DialysisTime, :p5 DialysisBP, :p6 DialysisCR, :p7 PressureArterial,
-- :p8 PressureVenous, :p9 BloodFlowRate, :p10 DialysisNP, :p11 DialysisTMP,
-- :p12 AssessmentInterventions, :p13 row number, :p14 the sheet's check value
-- (not stored). Texts are stored as given.
INSERT INTO HEMODIALYSIS..tbHemodialysisMonitor (idnum, requestnum, RowNum)
SELECT :p2, :p3, :p13
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisMonitor
                  WHERE idnum = :p2 AND requestnum = :p3 AND RowNum = :p13);

UPDATE HEMODIALYSIS..tbHemodialysisMonitor
SET DialysisTime = :p4,
    DialysisBP = :p5,
    DialysisCR = :p6,
    PressureArterial = :p7,
    PressureVenous = :p8,
    BloodFlowRate = :p9,
    DialysisNP = :p10,
    DialysisTMP = :p11,
    AssessmentInterventions = :p12
WHERE idnum = :p2 AND requestnum = :p3 AND RowNum = :p13;
