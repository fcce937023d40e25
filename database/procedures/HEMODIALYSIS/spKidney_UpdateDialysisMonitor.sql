-- Updates the monitoring values of every monitoring row of an admission.
-- :p1 admission number, :p2 DialysisTime, :p3 DialysisBP, :p4 DialysisCR,
-- :p5 PressureArterial, :p6 PressureVenous, :p7 BloodFlowRate, :p8 DialysisNP,
-- :p9 DialysisTMP, :p10 AssessmentInterventions. Texts are stored as given.
UPDATE HEMODIALYSIS..tbHemodialysisMonitor
SET DialysisTime = :p2,
    DialysisBP = :p3,
    DialysisCR = :p4,
    PressureArterial = :p5,
    PressureVenous = :p6,
    BloodFlowRate = :p7,
    DialysisNP = :p8,
    DialysisTMP = :p9,
    AssessmentInterventions = :p10
WHERE idnum = :p1;
