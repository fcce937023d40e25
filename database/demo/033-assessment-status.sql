-- The assessment counter, and the transaction numbers of the demo assessments
-- (a paid one KS1020, open ones KS1021 and KS1022, a revoked one KS1019).
INSERT INTO BILLING..tbAssessmentNum (AssessmentNum)
SELECT 1023 WHERE NOT EXISTS (SELECT 1 FROM BILLING..tbAssessmentNum);
UPDATE BILLING..tbAssessmentNum SET AssessmentNum = 1023 WHERE AssessmentNum < 1023;
UPDATE BILLING..tbCashAssessment SET TransNum = rowid WHERE TransNum IS NULL;
UPDATE BILLING..tbCashAssessment SET RevokedBy = 'DEMO', RevokedDate = '2026-02-20 15:30:00'
WHERE Refnum = 'KS1019' AND RecordStatus = 'R' AND RevokedBy IS NULL;
