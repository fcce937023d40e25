-- The nurse workbench's demo: what the banner shows of a few patients (blood
-- types, second doctors, histories, diets, a company account), a bill summary,
-- and ward requests in every state (pending, processed, resulted, cancelled).

INSERT INTO BUILD_FILE..tbCoHowAdmitted (HowAdmittedID, Description)
SELECT v.column1, v.column2 FROM (VALUES
    ('1', 'WALK-IN'), ('2', 'AMBULANCE'), ('3', 'REFERRED BY PHYSICIAN'), ('4', 'TRANSFERRED FROM OTHER HOSPITAL')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoHowAdmitted h WHERE h.HowAdmittedID = v.column1);

UPDATE PATIENT_DATA..tbMaster SET bloodtype = 'O+' WHERE HospNum = '10020031';
UPDATE PATIENT_DATA..tbMaster SET bloodtype = 'A+' WHERE HospNum = '10020045';
UPDATE PATIENT_DATA..tbMaster SET bloodtype = 'B-' WHERE HospNum = '10020112';
UPDATE PATIENT_DATA..tbMaster SET bloodtype = 'AB+' WHERE HospNum = '10020333';

UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D015', Age = 64, HowAdmittedID = '3',
    AdmittingDiagnosis = 'END STAGE RENAL DISEASE SECONDARY TO HYPERTENSIVE NEPHROSCLEROSIS',
    ChiefComplaint = 'BODY WEAKNESS AND BIPEDAL EDEMA', AdmittingImpression = 'CKD STAGE 5, FOR HEMODIALYSIS'
    WHERE Idnum = '260140';
UPDATE PATIENT_DATA..tbPatient SET AttendingDr2 = 'D014', Age = 50, HowAdmittedID = '1',
    AdmittingDiagnosis = 'DIABETIC NEPHROPATHY', ChiefComplaint = 'DIFFICULTY OF BREATHING',
    AdmittingImpression = 'FLUID OVERLOAD' WHERE Idnum = '260143';
UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'C001', HowAdmittedID = '2',
    AdmittingDiagnosis = 'ACUTE KIDNEY INJURY', ChiefComplaint = 'DECREASED URINE OUTPUT' WHERE Idnum = '260146';

UPDATE PATIENT_DATA..tbOutPatient SET DoctorID2 = 'D015', DoctorID3 = '295' WHERE Idnum = '5001B';
UPDATE PATIENT_DATA..tbOutPatient SET DoctorID2 = 'D014' WHERE Idnum = '5002B';

INSERT INTO PATIENT_DATA..tbOutPatientHistory (idnum, chiefcomplaints, findings, HowAdmittedID, BloodPressure,
    Temperature, Weight)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7 FROM (VALUES
    ('5001B', 'SCHEDULED MAINTENANCE HEMODIALYSIS', 'CKD STAGE 5', '1', '140/90', '36.8', '58.5'),
    ('5002B', 'EASY FATIGABILITY', 'CKD STAGE 5', '3', '130/80', '37.0', '71.0')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatientHistory h WHERE h.idnum = v.column1);

-- Diets and billing clearances of the admissions; 260152's diet code is one the
-- diet file lacks.
INSERT INTO PATIENT_DATA..tbpatient2 (idnum, DietID)
SELECT v.column1, v.column2 FROM (VALUES
    ('260140', '02'), ('260143', '03'), ('260152', 'ZZ')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbpatient2 p WHERE p.idnum = v.column1);
UPDATE PATIENT_DATA..tbpatient2 SET OkeyCS = 1, OkeyPH = 1, Okeylab = 1, Okeyxray = 1, Okeyultra = 1, OkeyDI = 1
    WHERE idnum = '260140';
UPDATE PATIENT_DATA..tbpatient2 SET OkeyCS = 1, OkeyPH = 1, Okeylab = 1, OkeyDI = 1 WHERE idnum = '260143';
-- 260146 (company account C001) is cleared for charges, so that the workbench posts them.
UPDATE PATIENT_DATA..tbpatient2 SET OkeyDI = 1 WHERE idnum = '260146' AND OkeyDI IS NULL;

INSERT INTO BILLING..tbPatientBillSummary (IdNum, AccountNum, RevenueID, Department, DoctorID, DoctorName, Amount,
    Discount, Payment) VALUES
    ('260143', '10020045', 'HD', 'HEMODIALYSIS', NULL, NULL, 8500.00, 0, 0),
    ('260143', '10020045', 'LB', 'LABORATORY', NULL, NULL, 2300.00, 300.00, 0);

-- Ward requests of JUAN DELA CRUZ (260140), MARIA SANTOS (260143) and CORAZON DOMINGO (5001B).
INSERT INTO STATION..tbNurseLogBook (idnum, hospnum, ItemID, RevenueID, ItemName, Quantity, Requestdate, RequestBy,
    ProcessDate, ProcessBy, ResultDate, ResultBy, RecordStatus, CancelDate, CancelBy) VALUES
    ('260140', '10020031', 'LB001', 'LB', 'COMPLETE BLOOD COUNT', 1, '2026-02-28 08:15:00', 'DEMO', NULL, NULL, NULL, NULL, '', NULL, NULL),
    ('260140', '10020031', 'LB014', 'LB', 'SERUM CREATININE', 1, '2026-02-28 08:16:00', 'DEMO', NULL, NULL, NULL, NULL, '', NULL, NULL),
    ('260140', '10020031', 'XR002', 'XR', 'CHEST PA', 1, '2026-02-28 08:20:00', 'DEMO', NULL, NULL, NULL, NULL, ' ', NULL, NULL),
    ('260140', '10020031', 'LB020', 'LB', 'SERUM POTASSIUM', 1, '2026-02-26 07:30:00', 'DEMO', '2026-02-26 08:05:00', 'LABTECH1', NULL, NULL, '', NULL, NULL),
    ('260140', '10020031', 'US004', 'US', 'KUB ULTRASOUND', 1, '2026-02-25 10:00:00', 'DEMO', '2026-02-25 11:00:00', 'SONO1', NULL, NULL, '', NULL, NULL),
    ('260140', '10020031', 'LB003', 'LB', 'HEPATITIS B SURFACE ANTIGEN', 1, '2026-02-20 09:00:00', 'DEMO', '2026-02-20 09:40:00', 'LABTECH1', '2026-02-21 14:00:00', 'DR. SALAZAR', '', NULL, NULL),
    ('260140', '10020031', 'XR001', 'XR', 'CHEST AP', 1, '2026-02-18 13:00:00', 'DEMO', '2026-02-18 13:30:00', 'RADTECH2', '2026-02-18 16:10:00', 'DR. TAN', '', NULL, NULL),
    ('260140', '10020031', 'LB030', 'LB', 'URINALYSIS', 1, '2026-02-19 08:00:00', 'DEMO', NULL, NULL, NULL, NULL, 'R', '2026-02-19 09:00:00', 'DEMO'),
    ('260143', '10020045', 'LB001', 'LB', 'COMPLETE BLOOD COUNT', 1, '2026-03-01 07:45:00', 'DEMO', NULL, NULL, NULL, NULL, '', NULL, NULL),
    ('260143', '10020045', 'LB015', 'LB', 'FASTING BLOOD SUGAR', 1, '2026-02-27 06:30:00', 'DEMO', '2026-02-27 07:00:00', 'LABTECH1', '2026-02-27 10:30:00', 'DR. SALAZAR', '', NULL, NULL),
    ('5001B', '10020333', 'LB014', 'LB', 'SERUM CREATININE', 1, '2026-02-27 13:10:00', 'DEMO', NULL, NULL, NULL, NULL, '', NULL, NULL),
    ('5001B', '10020333', 'XR002', 'XR', 'CHEST PA', 1, '2026-02-24 14:00:00', 'DEMO', '2026-02-24 14:30:00', 'RADTECH2', '2026-02-24 17:00:00', 'DR. TAN', '', NULL, NULL);
