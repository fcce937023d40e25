-- Confinements for the workbench's Clinical Summary page.
-- FERNANDO RAMOS (10020268, now admitted as 260164 and not yet discharged) has
-- an earlier admission (253601) with medicines and x-ray, ultrasound and CT-scan
-- results, an outpatient visit (5060B) with a medicine and an x-ray, and a short
-- stay with nothing recorded (253602). ARTURO FERNANDEZ (10020436, an outpatient
-- on visit 5006B) has an earlier visit (5061B) with an ultrasound.

INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, Birthplace, Nationalityid, Religionid)
SELECT v.column1, v.column2, v.column3, v.column4 FROM (VALUES
    ('10020268', 'TALAVERA, NUEVA ECIJA', '01', '05'), ('10020436', 'MUNOZ CITY', '01', '01')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster2 m WHERE m.Hospnum = v.column1);
UPDATE PATIENT_DATA..tbMaster2 SET SpouseName = 'CONSUELO RAMOS', FatherName = 'GREGORIO RAMOS',
    MotherName = 'PURITA AQUINO' WHERE Hospnum = '10020268';
UPDATE PATIENT_DATA..tbMaster2 SET FatherName = 'CELSO FERNANDEZ', MotherName = 'AMPARO LIM' WHERE Hospnum = '10020436';

UPDATE PATIENT_DATA..tbPatient SET Age = 75, HowAdmittedID = '2', AdmittingDr = 'D012',
    AdmittingDiagnosis = 'END STAGE RENAL DISEASE, UREMIC ENCEPHALOPATHY', ChiefComplaint = 'DROWSINESS AND VOMITING'
    WHERE Idnum = '260164';

INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, BillingDate, DcrDate, Roomid, Userid,
    isHemoDialysis, AttendingDr1, AdmittingDr, Age, HowAdmittedID, AdmittingDiagnosis, ChiefComplaint) VALUES
    ('253601', '10020268', '10020268', '2025-10-06 09:15:00', '2025-10-14 10:00:00', '2025-10-14 11:00:00', 'W202',
     'DEMO', 0, 'D011', 'D010', 75, '1', 'CHRONIC KIDNEY DISEASE STAGE 5, FLUID OVERLOAD', 'DIFFICULTY OF BREATHING'),
    ('253602', '10020268', '10020268', '2025-06-02 14:40:00', '2025-06-04 09:30:00', '2025-06-04 10:00:00', 'P305',
     'DEMO', 0, 'D013', NULL, 74, '1', 'HYPERTENSIVE URGENCY', 'HEADACHE');

-- The two visits take the outpatient numbers up to 5061.
UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = 5061 WHERE opdID < 5061;
INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, isHemodialysis, DoctorID1,
    OPDStatus, HemoNum, DcrDate, BillingDate, PatientType) VALUES
    ('10020268', '5060B', '2025-12-03 08:30:00', '10020268', 'DEMO', 0, 'D014', NULL, NULL, '2025-12-03 12:00:00',
     '2025-12-03 12:30:00', 'O'),
    ('10020436', '5061B', '2026-01-14 10:00:00', '10020436', 'DEMO', 0, 'D011', NULL, NULL, '2026-01-14 13:00:00',
     '2026-01-14 13:20:00', 'O');
INSERT INTO PATIENT_DATA..tbOutPatientHistory (idnum, chiefcomplaints, findings, HowAdmittedID, BloodPressure,
    Temperature, Weight)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7 FROM (VALUES
    ('5060B', 'PRE-DIALYSIS EVALUATION', 'CKD STAGE 5', '3', '150/90', '36.6', '62.0'),
    ('5061B', 'FLANK PAIN', 'RENAL CYST, LEFT', '1', '130/80', '36.9', '66.5'),
    ('5006B', 'SCHEDULED MAINTENANCE HEMODIALYSIS', 'CKD STAGE 5', '1', '140/80', '36.7', '67.0')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatientHistory h WHERE h.idnum = v.column1);

-- Medicines requested for the stays: one without a dosage or quantity, one
-- without a request date (left out of the summary) and one cancelled.
INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (Idnum, HospNum, ItemID, RefNum, ExamStatus, RecordStatus,
    RevenueID, ItemDescription, Dosage, Quantity, RequestDate) VALUES
    ('253601', '10020268', '000101', 'KS3601', NULL, '', 'PH', 'EPOETIN ALFA 4000 IU/ML INJ', '4000 IU SC', 2,
     '2025-10-07 08:00:00'),
    ('253601', '10020268', '000103', 'KS3601', NULL, '', 'PH', 'HEPARIN SODIUM 5000 IU/ML INJ', '5000 IU IV', 1,
     '2025-10-07 08:05:00'),
    ('253601', '10020268', '000104', 'KS3602', NULL, '', 'PH', 'OMEPRAZOLE 40 MG CAP', NULL, NULL,
     '2025-10-09 09:00:00'),
    ('253601', '10020268', '000105', 'KS3603', NULL, '', 'PH', 'FUROSEMIDE 40 MG TAB', '1 TAB BID', 10, NULL),
    ('253601', '10020268', '000106', 'KS3603', NULL, 'R', 'PH', 'CALCIUM CARBONATE 500 MG TAB', '1 TAB TID', 30,
     '2025-10-10 08:00:00'),
    ('5060B', '10020268', '000101', 'KS3604', NULL, '', 'PH', 'EPOETIN ALFA 4000 IU/ML INJ', '4000 IU SC', 1,
     '2025-12-03 09:00:00');

INSERT INTO HEMODIALYSIS..tbKidneyRadioResult (SectionCode, TransNum, IdNum, HospNum, ExamCode, ExamName, TransDate,
    ResultDate, DoctorID, Interpretation, RecordStatus) VALUES
    ('XR', 'X36-0101', '253601', '10020268', 'XR002', 'CHEST PA', '2025-10-06 11:00:00', '2025-10-06 14:00:00', 'D013',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 \b FINDINGS:\b0\par Bilateral perihilar haziness. Cardiomegaly.\par\par \b IMPRESSION:\b0\par \i Pulmonary edema.\i0\par}', ''),
    ('XR', 'X36-0102', '253601', '10020268', 'XR002', 'CHEST PA', '2025-10-12 08:30:00', '2025-10-12 10:00:00', 'D013',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Clearing of the perihilar haziness.\par}', ''),
    ('UL', 'U36-0201', '253601', '10020268', 'US004', 'KUB ULTRASOUND', '2025-10-08 09:00:00', '2025-10-08 13:00:00', 'D015',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Small echogenic kidneys. No hydronephrosis.\par}', ''),
    ('CT', 'C36-0301', '253601', '10020268', 'CT010', 'CT SCAN OF THE CHEST', '2025-10-10 15:00:00', '2025-10-11 09:00:00', 'D013',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Bilateral pleural effusion, small. No mass.\par}', ''),
    ('XR', 'X36-0103', '5060B', '10020268', 'XR002', 'CHEST PA', '2025-12-03 09:30:00', '2025-12-03 11:00:00', 'D013',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Clear lungs. Heart not enlarged.\par}', ''),
    ('UL', 'U36-0202', '5061B', '10020436', 'US004', 'KUB ULTRASOUND', '2026-01-14 11:00:00', '2026-01-14 12:30:00', 'D015',
     '{\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Simple cortical cyst of the left kidney, 2.1 cm.\par}', '');
