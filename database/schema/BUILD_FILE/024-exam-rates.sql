-- The rates of every department's exams in one view, by department code and
-- exam code: what the ward's price look-up of an exam reads.
CREATE VIEW BUILD_FILE..vwNurseExamRates AS
    SELECT 'LB' AS RevenueID, LabExamID AS Code, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoLabExam
    UNION ALL SELECT 'XR', XrayExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoXrayExam
    UNION ALL SELECT 'US', ultraexamid, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoultraexam
    UNION ALL SELECT 'PT', PTExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoPTExam
    UNION ALL SELECT 'CT', CTExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoCTExam
    UNION ALL SELECT 'PA', RTSExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoRTSExam
    UNION ALL SELECT 'AU', AudioExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoAudioExam
    UNION ALL SELECT 'HS', HSExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoHSExam
    UNION ALL SELECT 'NU', NuclearExamID, RateA, RateB, RateC, RateD, RateE, RateF, RateG FROM tbcoNuclearExam;
