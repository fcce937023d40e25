-- Results of the clinical record: radiology results with formatted
-- interpretations, rehabilitation, nuclear and pulmonary results, laboratory
-- results and vital signs of JUAN DELA CRUZ (260140), MARIA SANTOS (260143) and
-- CORAZON DOMINGO (5001B). ANTONIO REYES (260146) has none.

INSERT INTO HEMODIALYSIS..tbKidneyRadioResult (SectionCode, TransNum, IdNum, HospNum, ExamCode, ExamName, TransDate,
    ResultDate, DoctorID, Interpretation, RecordStatus) VALUES
    ('XR', 'X29-0101', '260140', '10020031', 'XR001', 'CHEST AP', '2026-02-18 13:00:00', '2026-02-18 16:10:00', 'D013',
     '{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 \b FINDINGS:\b0\par The heart is mildly enlarged. The lung fields are clear.\par The costophrenic angles are sharp.\par\par \b IMPRESSION:\b0\par \i Mild cardiomegaly.\i0\par}', ''),
    ('XR', 'X29-0102', '260140', '10020031', 'XR002', 'CHEST PA', '2026-02-24 09:00:00', '2026-02-24 11:30:00', 'D013',
     '{\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 \b FINDINGS:\b0\par Interval decrease of the heart size.\par \ul No pleural effusion.\ulnone\par\par \b IMPRESSION:\b0\par \fs28 Improved.\fs20\par}', ''),
    ('UL', 'U29-0201', '260140', '10020031', 'US004', 'KUB ULTRASOUND', '2026-02-25 10:00:00', '2026-02-25 15:00:00', 'D015',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \b KIDNEYS:\b0  Both kidneys are small with increased cortical echogenicity.\par \b IMPRESSION:\b0  \i Bilateral renal parenchymal disease.\i0\par}', ''),
    ('CT', 'C29-0301', '260140', '10020031', 'CT010', 'CT SCAN OF THE ABDOMEN', '2026-02-26 08:00:00', '2026-02-26 17:00:00', 'D013',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \b FINDINGS:\b0\par No mass or collection.\par\par \b IMPRESSION:\b0\par Unremarkable abdominal CT scan.\par}', ''),
    ('XR', 'X29-0103', '260143', '10020045', 'XR002', 'CHEST PA', '2026-02-27 08:30:00', '2026-02-27 10:00:00', 'D014',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \b FINDINGS:\b0\par Hazy densities in both lower lung fields.\par\par \b IMPRESSION:\b0\par \i Pulmonary congestion.\i0\par}', ''),
    ('UL', 'U29-0202', '260143', '10020045', 'US001', 'WHOLE ABDOMEN ULTRASOUND', '2026-02-28 09:00:00', NULL, 'D015',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Pending final reading.\par}', ''),
    ('XR', 'X29-0104', '5001B', '10020333', 'XR002', 'CHEST PA', '2026-02-24 14:30:00', '2026-02-24 17:00:00', 'D013',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \b FINDINGS:\b0\par Normal heart size. Clear lungs.\par\par \b IMPRESSION:\b0\par Normal chest.\par}', ''),
    ('XR', 'X29-0105', '260140', '10020031', 'XR003', 'SKULL APL', '2026-02-15 08:00:00', '2026-02-15 09:00:00', 'D013',
     '{\rtf1\ansi Cancelled.\par}', 'R');

INSERT INTO STATION..tbNurseDeptResult (SectionCode, TransNum, RequestNum, IdNum, HospNum, ExamCode, ExamName,
    TransDate, ResultDate, DoctorID, Interpretation, Result, InitialEvaluation, Endorsement, RecordStatus) VALUES
    ('PT', 'P29-0401', 'RQ29-0401', '260140', '10020031', 'PT01', 'PHYSICAL THERAPY EVALUATION', '2026-02-19 09:00:00',
     '2026-02-19 11:00:00', NULL, NULL,
     'Tolerated the session well. Able to ambulate 20 meters with a walker.',
     'Generalized weakness, more on the lower extremities. Muscle strength 3/5.',
     'Continue strengthening exercises three times a week.', ''),
    ('PT', 'P29-0402', 'RQ29-0402', '260143', '10020045', 'PT02', 'CHEST PHYSIOTHERAPY', '2026-02-28 14:00:00',
     '2026-02-28 15:00:00', NULL, NULL, 'Productive cough after percussion and postural drainage.',
     'Decreased breath sounds on both bases.', 'Incentive spirometry every two hours while awake.', ''),
    ('NU', 'N29-0501', NULL, '260140', '10020031', 'NU01', 'RENAL SCAN (DTPA)', '2026-02-21 08:00:00',
     '2026-02-21 16:00:00', 'D012', NULL, NULL, NULL, NULL, ''),
    ('NU', 'N29-0502', NULL, '5001B', '10020333', 'NU03', 'THYROID SCAN', '2026-02-22 08:00:00',
     '2026-02-22 13:00:00', 'D011', NULL, NULL, NULL, NULL, ''),
    ('PA', 'A29-0601', NULL, '260140', '10020031', 'PA01', 'PULMONARY FUNCTION TEST', '2026-02-23 10:00:00',
     '2026-02-23 12:00:00', 'D014', NULL, NULL, NULL, NULL, ''),
    ('PA', 'A29-0602', NULL, '260143', '10020045', 'PA02', 'ARTERIAL BLOOD GAS', '2026-02-28 06:00:00',
     '2026-02-28 06:45:00', NULL, NULL, NULL, NULL, NULL, '');
UPDATE STATION..tbNurseDeptResult SET Interpretation = 'Markedly decreased function of both kidneys. Glomerular filtration rate 9 ml/min.' WHERE TransNum = 'N29-0501';
UPDATE STATION..tbNurseDeptResult SET Interpretation = 'Normal uptake. No nodule.' WHERE TransNum = 'N29-0502';
UPDATE STATION..tbNurseDeptResult SET Interpretation = 'Mild restrictive ventilatory defect. FEV1/FVC 82%.' WHERE TransNum = 'A29-0601';
UPDATE STATION..tbNurseDeptResult SET Interpretation = 'Compensated metabolic acidosis. pH 7.36, pCO2 30, HCO3 16.' WHERE TransNum = 'A29-0602';

INSERT INTO STATION..tbNurseLabResult (RequestNum, IdNum, HospNum, ResultDate, LabExamID, LabExam, SectionName,
    Reference, Result, Unit, NormalValues, RecordStatus) VALUES
    ('L29-0701', '260140', '10020031', '2026-02-21 14:00:00', 'LB003', 'HEPATITIS B SURFACE ANTIGEN', 'SEROLOGY',
     'R29-0701', 'NON-REACTIVE', NULL, 'NON-REACTIVE', ''),
    ('L29-0702', '260140', '10020031', '2026-02-22 10:00:00', 'LB014', 'SERUM CREATININE', 'CLINICAL CHEMISTRY',
     'R29-0702', '8.4', 'mg/dL', '0.6 - 1.2', ''),
    ('L29-0703', '260143', '10020045', '2026-02-27 10:30:00', 'LB015', 'FASTING BLOOD SUGAR', 'CLINICAL CHEMISTRY',
     'R29-0703', '142', 'mg/dL', '70 - 110', '');

INSERT INTO STATION..tbNurseVitalSigns (IdNum, VitalDate, BloodPressure, Temperature, PulseRate, RespiratoryRate,
    Encoder) VALUES
    ('260140', '2026-02-28 06:00:00', '150/90', '36.9', '88', '20', 'DEMO'),
    ('260140', '2026-02-28 14:00:00', '140/80', '37.1', '84', '18', 'NURSE'),
    ('260143', '2026-03-01 06:00:00', '130/80', '36.7', '80', '22', 'NURSE');

-- Family and admitting doctor of the finder's records.
INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, Birthplace, Nationalityid, Religionid)
SELECT v.column1, v.column2, '01', '01' FROM (VALUES
    ('10020031', 'CABANATUAN CITY'), ('10020045', 'SAN JOSE CITY'), ('10020333', 'GAPAN CITY')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster2 m WHERE m.Hospnum = v.column1);
UPDATE PATIENT_DATA..tbMaster2 SET SpouseName = 'ROSARIO DELA CRUZ', FatherName = 'PEDRO DELA CRUZ',
    MotherName = 'ELENA SANTOS' WHERE Hospnum = '10020031';
UPDATE PATIENT_DATA..tbMaster2 SET FatherName = 'JOSE DOMINGO', MotherName = 'LUZ SALVADOR' WHERE Hospnum = '10020333';
UPDATE PATIENT_DATA..tbPatient SET AdmittingDr = 'D012' WHERE Idnum = '260140';
