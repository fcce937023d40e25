-- Ordering exams from the nurse workbench: which exams the lists offer (active,
-- common), the laboratory exams' specimens, the Other Departments list, the
-- admissions' clearances by department, and pending requests that refuse a
-- second order of the same exam.

-- Laboratory: the common exams are listed; HBSAG is not common, potassium inactive.
UPDATE BUILD_FILE..tbcoLabExam SET Status = 'A', Common = 'Y'
    WHERE Status IS NULL AND LabExamID IN ('CBC', 'CREA', 'BUN', 'UA');
UPDATE BUILD_FILE..tbcoLabExam SET Status = 'I', Common = 'Y' WHERE Status IS NULL AND LabExamID = 'K';
UPDATE BUILD_FILE..tbcoLabExam SET Status = 'A', Common = 'N' WHERE Status IS NULL AND LabExamID = 'HBSAG';

UPDATE BUILD_FILE..tbcoXrayExam SET Status = 'A', Common = 'Y'
    WHERE Status IS NULL AND XrayExamID IN ('CXR', 'CXRL', 'KUBX');
UPDATE BUILD_FILE..tbcoXrayExam SET Status = 'A', Common = 'N' WHERE Status IS NULL AND XrayExamID = 'FARM';
UPDATE BUILD_FILE..tbcoultraexam SET Status = 'A', Common = 'Y'
    WHERE Status IS NULL AND ultraexamid IN ('KUB', 'WAB', 'AVF', 'RENL', 'KTX');
UPDATE BUILD_FILE..tbcoultraexam SET Status = 'I', Common = 'Y' WHERE Status IS NULL AND ultraexamid = 'THY';

UPDATE BUILD_FILE..tbcoPTExam SET Status = 'A' WHERE Status IS NULL;
UPDATE BUILD_FILE..tbcoCTExam SET Status = 'A' WHERE Status IS NULL;
UPDATE BUILD_FILE..tbcoRTSExam SET Status = 'A' WHERE Status IS NULL;
UPDATE BUILD_FILE..tbcoAudioExam SET Status = 'A' WHERE Status IS NULL;
UPDATE BUILD_FILE..tbcoHSExam SET Status = 'A' WHERE Status IS NULL;
UPDATE BUILD_FILE..tbcoNuclearExam SET Status = 'A' WHERE Status IS NULL;

-- Specimens: a complete blood count takes whole blood only; creatinine
-- serum, plasma or urine; urinalysis one of two urines; BUN none.
INSERT INTO BUILD_FILE..tbcoLabSpecimen (SpecimenID, Specimen)
SELECT v.column1, v.column2 FROM (VALUES
    ('2401', 'WHOLE BLOOD (EDTA)'), ('2402', 'SERUM'), ('2403', 'PLASMA'), ('2404', '24-HOUR URINE'),
    ('2405', 'RANDOM URINE'), ('2406', 'MIDSTREAM URINE')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoLabSpecimen s WHERE s.SpecimenID = v.column1);
INSERT INTO BUILD_FILE..tbcoLabSpecimenExam (LabExamID, SpecimenID)
SELECT v.column1, v.column2 FROM (VALUES
    ('CBC', '2401'), ('CREA', '2402'), ('CREA', '2403'), ('CREA', '2404'), ('UA', '2405'), ('UA', '2406'),
    ('K', '2402')
) AS v WHERE NOT EXISTS
    (SELECT 1 FROM BUILD_FILE..tbcoLabSpecimenExam s WHERE s.LabExamID = v.column1 AND s.SpecimenID = v.column2);

-- The Other Departments list; endoscopy has no picker and no clearance column
-- (the ward's cash-basis check decides).
INSERT INTO STATION..tbNurseOtherExams (ItemName, RevenueID)
SELECT v.column1, v.column2 FROM (VALUES
    ('PHYSICAL THERAPY', 'PT'), ('CT-SCAN', 'CT'), ('PULMO PROCEDURES', 'PA'), ('AUDIOMETRY', 'AU'),
    ('NUCLEAR MEDICINE', 'NU'), ('HEART STATION', 'HS'), ('MAGNETIC RESONANCE IMAGING', 'MR'),
    ('CENTRE FOR WOMEN', 'WC'), ('ENDOSCOPY', 'EN')
) AS v WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseOtherExams o WHERE o.RevenueID = v.column2);
INSERT INTO STATION..tbNurseCashBasis (IdNum, RevenueID, CashBasis)
SELECT v.column1, v.column2, v.column3 FROM (VALUES ('260140', 'EN', 0), ('260143', 'EN', 1))
    AS v WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseCashBasis c WHERE c.IdNum = v.column1 AND c.RevenueID = v.column2);

-- Clearances: JUAN DELA CRUZ (260140) is cleared for every department; MARIA
-- SANTOS (260143) for the laboratory only of the three lists and refused
-- physical therapy, audiometry and MRI; 260146 refused the laboratory.
-- 260170 has no row (not cleared) and 260149's account is closed.
UPDATE PATIENT_DATA..tbpatient2 SET OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1, OkeyAU = 1, OkeyNU = 1, OkeyHS = 1,
    okeymri = 1, okeymammo = 1 WHERE idnum = '260140';
UPDATE PATIENT_DATA..tbpatient2 SET OkeyPT = 0, OkeyCT = 1, OkeyRTS = 1, OkeyAU = 0, OkeyNU = 1, OkeyHS = 1,
    okeymri = 0, okeymammo = 1 WHERE idnum = '260143';
UPDATE PATIENT_DATA..tbpatient2 SET Okeylab = 0, Okeyxray = 1, Okeyultra = 1, OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1,
    OkeyAU = 1, OkeyNU = 1, OkeyHS = 1 WHERE idnum = '260146';

-- Pending requests of exams on the lists, for LOURDES TORRES (260155), cleared
-- for every department: creatinine, the electrocardiogram, and a physical-
-- therapy session requested by another unit (the PT picker's check matches
-- any department).
UPDATE PATIENT_DATA..tbpatient2 SET Okeylab = 1, Okeyxray = 1, Okeyultra = 1, OkeyPT = 1, OkeyCT = 1, OkeyRTS = 1,
    OkeyAU = 1, OkeyNU = 1, OkeyHS = 1 WHERE idnum = '260155';
INSERT INTO STATION..tbNurseLogBook (idnum, hospnum, ItemID, RevenueID, ItemName, Quantity, Requestdate, RequestBy,
    ProcessDate, ProcessBy, ResultDate, ResultBy, RecordStatus, CancelDate, CancelBy)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, 1, v.column6, 'DEMO', NULL, NULL, NULL, NULL, v.column7,
    NULL, NULL
FROM (VALUES
    ('260155', '10020203', 'CREA', 'LB', 'CREATININE', '2026-03-01 06:40:00', ''),
    ('260155', '10020203', '701', 'HS', 'ELECTROCARDIOGRAM', '2026-03-01 07:05:00', ' '),
    ('260155', '10020203', '501', 'RH', 'PHYSICAL THERAPY SESSION', '2026-02-28 15:20:00', ' ')
) AS v WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseLogBook b WHERE b.idnum = v.column1 AND b.ItemID = v.column3);
