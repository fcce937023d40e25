-- Laboratory results of RICARDO MENDOZA (260152) over several days in every
-- section (one section name with blanks around it, one outside the list; the
-- last serology examination bears the name of the first virology one), and
-- the heart-station examinations of JUAN DELA CRUZ (260140) with each form letter.

INSERT INTO STATION..tbNurseLabResult (RequestNum, IdNum, HospNum, ResultDate, LabExamID, LabExam, SectionName,
    Reference, Result, Unit, NormalValues, RecordStatus) VALUES
    ('L34-0801', '260152', '10020177', '2026-02-19 07:30:00', 'LB341', 'HEMOGLOBIN', 'HEMATOLOGY', 'R34-0801', '9.8', 'g/dL', '12.0 - 16.0', ''),
    ('L34-0801', '260152', '10020177', '2026-02-19 07:30:00', 'LB342', 'BLOOD TYPING', 'BLOOD BANK', 'R34-0802', 'O POSITIVE', NULL, NULL, ''),
    ('L34-0801', '260152', '10020177', '2026-02-19 07:30:00', 'LB343', 'DENGUE NS1', ' SEROLOGY ', 'R34-0803', 'NEGATIVE', NULL, 'NEGATIVE', ''),
    ('L34-0802', '260152', '10020177', '2026-02-20 06:00:00', 'LB344', 'POTASSIUM', 'BLOOD CHEMISTRY', 'R34-0804', '5.6', 'mmol/L', '3.5 - 5.1', ''),
    ('L34-0802', '260152', '10020177', '2026-02-20 06:00:00', 'LB345', 'SODIUM', 'BLOOD CHEMISTRY', 'R34-0805', '138', 'mmol/L', '135 - 145', ''),
    ('L34-0802', '260152', '10020177', '2026-02-20 06:00:00', 'LB346', 'BLOOD UREA NITROGEN', 'BLOOD CHEMISTRY', 'R34-0806', '62.5', 'mg/dL', '7 - 20', ''),
    ('L34-0802', '260152', '10020177', '2026-02-20 06:00:00', 'LB347', 'BASE EXCESS', 'BLOOD CHEMISTRY', 'R34-0807', '-0.5', 'mmol/L', '-2 - +2', ''),
    ('L34-0802', '260152', '10020177', '2026-02-20 06:00:00', 'LB348', 'URINE PROTEIN', 'CLINICAL MICROSCOPY', 'R34-0808', '0.5', 'g/L', 'NEGATIVE', ''),
    ('L34-0802', '260152', '10020177', '2026-02-20 06:00:00', 'LB349', 'HBSAG', ' SEROLOGY ', 'R34-0809', 'NON-REACTIVE', NULL, 'NON-REACTIVE', ''),
    ('L34-0803', '260152', '10020177', '2026-02-24 08:00:00', 'LB344', 'POTASSIUM', 'BLOOD CHEMISTRY', 'R34-0810', '6.1', 'mmol/L', '3.5 - 5.1', ''),
    ('L34-0804', '260152', '10020177', '2026-02-24 16:00:00', 'LB344', 'POTASSIUM', 'BLOOD CHEMISTRY', 'R34-0811', '5.2', 'mmol/L', '3.5 - 5.1', ''),
    ('L34-0803', '260152', '10020177', '2026-02-24 08:00:00', 'LB350', 'RENAL BIOPSY', 'HISTOPATHOLOGY', 'R34-0812', 'CHRONIC GLOMERULONEPHRITIS', NULL, NULL, ''),
    ('L34-0803', '260152', '10020177', '2026-02-24 08:00:00', 'LB351', 'C-REACTIVE PROTEIN', 'IMMUNOLOGY', 'R34-0813', '12', 'mg/L', '0 - 5', ''),
    ('L34-0805', '260152', '10020177', '2026-02-25 07:00:00', 'LB341', 'HEMOGLOBIN', 'HEMATOLOGY', 'R34-0814', '10.4', 'g/dL', '12.0 - 16.0', ''),
    ('L34-0805', '260152', '10020177', '2026-02-25 07:00:00', 'LB346', 'BLOOD UREA NITROGEN', 'BLOOD CHEMISTRY', 'R34-0815', '40', 'mg/dL', '7 - 20', ''),
    ('L34-0805', '260152', '10020177', '2026-02-25 07:00:00', 'LB352', 'BLOOD CULTURE', 'MICBIOLOGY', 'R34-0816', 'NO GROWTH AFTER 5 DAYS', NULL, 'NO GROWTH', ''),
    ('L34-0805', '260152', '10020177', '2026-02-25 07:00:00', 'LB353', 'HBSAG', 'VIROLOGY', 'R34-0817', 'NON-REACTIVE', NULL, 'NON-REACTIVE', ''),
    ('L34-0806', '260152', '10020177', '2026-02-27 06:30:00', 'LB344', 'POTASSIUM', 'BLOOD CHEMISTRY', 'R34-0818', '4.8', 'mmol/L', '3.5 - 5.1', ''),
    ('L34-0806', '260152', '10020177', '2026-02-27 06:30:00', 'LB345', 'SODIUM', 'BLOOD CHEMISTRY', 'R34-0819', '140', 'mmol/L', '135 - 145', '');

INSERT INTO STATION..tbNurseHeartResult (RequestNum, IdNum, HospNum, ExamCode, ExamName, TransDate, ResultDate, Form,
    AttendingDoctorID, CardiologistID, Findings, Interpretation, rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg,
    twave, qt_inter, interpret, ExamTime, ResidentID, bp, WT, Transtime, Height, result, RecordStatus) VALUES
    ('H34-0801', '260140', '10020031', 'HS01', '2D ECHOCARDIOGRAPHY', '2026-02-18 09:00:00', '2026-02-18 14:00:00', 'A',
     'D010', 'D011', 'Concentric left ventricular hypertrophy. Ejection fraction 55%. No pericardial effusion.',
     'Hypertensive heart disease with preserved systolic function.', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ''),
    ('H34-0802', '260140', '10020031', 'HS02', 'VENOUS DUPLEX SCAN, LOWER EXTREMITIES', '2026-02-19 10:00:00',
     '2026-02-19 15:30:00', 'B', 'D012', 'D011', 'Compressible deep veins of both lower extremities. Normal flow.',
     'No deep vein thrombosis.', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, ''),
    ('H34-0803', '260140', '10020031', 'HS03', 'CAROTID (CEREBRO) DOPPLER STUDY', '2026-02-21 08:30:00',
     '2026-02-21 12:00:00', 'C', 'D010', 'D014', 'Mild intimal thickening of both common carotid arteries.',
     'No hemodynamically significant stenosis.', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, ''),
    ('H34-0804', '260140', '10020031', 'HS04', '12-LEAD ECG', '2026-02-24 07:00:00', '2026-02-24 09:00:00', 'D',
     'D010', 'D011', 'Tall peaked T waves in the precordial leads.', 'Sinus rhythm with changes of hyperkalemia.',
     'SINUS', '78', '78', 'NORMAL', '0.16', '0.08', 'ISOELECTRIC', 'PEAKED', '0.40', 'HYPERKALEMIA CHANGES',
     '07:05 AM', '295', '150/90', '62', NULL, NULL, NULL, ''),
    ('H34-0805', '260140', '10020031', 'HS05', 'HOLTER MONITORING (24 HOURS)', '2026-02-25 08:00:00', NULL, 'E',
     'D010', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, '');
