-- Demo rows of the treatment sheet: pending dialysis requests of today in the
-- unit's log book (in-patients by request date, outpatient visits admitted
-- today), one cancelled request, and one stored sheet of a done request.
INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, isHemodialysis, DoctorID1,
    OPDStatus, HemoNum, DcrDate, BillingDate, PatientType) VALUES
    ('10020333', '5014B', datetime('now', 'localtime', 'start of day', '+7 hours'), '10020333', 'DEMO', 1, 'D010', 'H',
     '12', NULL, NULL, 'O'),
    ('10020356', '5015B', datetime('now', 'localtime', 'start of day', '+7 hours', '+30 minutes'), '10020356', 'DEMO', 1,
     'D011', 'H', '13', NULL, NULL, 'O');

INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (Idnum, ItemID, RefNum, ExamStatus, RecordStatus, RevenueID,
    ItemDescription, Dosage, RequestDate) VALUES
    ('260152', 'HEMO1', 'KS1010', NULL, '', 'HD', 'HEMODIALYSIS SESSION', NULL,
     datetime('now', 'localtime', 'start of day', '+8 hours')),
    ('260155', 'HEMO1', 'KS1011', NULL, '', 'HD', 'HEMODIALYSIS SESSION', NULL,
     datetime('now', 'localtime', 'start of day', '+8 hours', '+15 minutes')),
    ('260158', 'HEMO1', 'KS1012', NULL, 'R', 'HD', 'HEMODIALYSIS SESSION', NULL,
     datetime('now', 'localtime', 'start of day', '+8 hours', '+30 minutes')),
    ('5014B', 'HEMO1', 'KS1013', NULL, '', 'HD', 'HEMODIALYSIS SESSION', NULL,
     datetime('now', 'localtime', 'start of day', '+9 hours')),
    ('5015B', 'HEMO1', 'KS1014', NULL, '', 'HD', 'HEMODIALYSIS SESSION', NULL,
     datetime('now', 'localtime', 'start of day', '+9 hours', '+15 minutes'));

UPDATE HEMODIALYSIS..tbHemoTreatmentSheetNum SET LastNumber = 1;
INSERT INTO HEMODIALYSIS..tbHemoTreatmentSheet (RequestNum, HospNum, IdNum, PatientType, Age, Sex, CivilStatus, RoomID, AdmDate, hepa_antiHCV, hepa_HbSag, hepa_AntiHBS, primedBy, initiatedBy, processedBy, terminatedBy, WT_Pre, DryWT_Pre, BP_Standing_Pre, BP_Sitting_Pre, PR_Standing_Pre, PR_Sitting_Pre, SPO2_Pre, Complaints, Pallor, Cyanosis, cardiac_pre, Respiratory_Pre, Mental_Pre, GCS_Pre, GI_Pre, Fluid_Pre, Access_Pre, Access2_Pre, WT_Post, BP_Standing_Post, BP_Sitting_Post, PR_Standing_Post, PR_Sitting_Post, SPO2_Post, Cardiac_Post, Respiratory_Post, Mental_Post, GCS_Post, Fluid_Post, Access_Post, UFG, DialysisNo, Duration, Machine, TimeOn, timeonmeridiam, TimeOff, timeoffmeridiam, machinetest, Conductivity, Temperature, ResidualTest, Bath, Incorporation, Dialyzer, NumOfReUse, Heparin, NurseNote, DoctorOrder, Time1, BP1, PR1, Bfr1, AP1, VP1, TMP1, UFV1, Time2, BP2, PR2, Bfr2, AP2, VP2, TMP2, UFV2, Time3, BP3, PR3, Bfr3, AP3, VP3, TMP3, UFV3, Time4, BP4, PR4, Bfr4, AP4, VP4, TMP4, UFV4, Time5, BP5, PR5, Bfr5, AP5, VP5, TMP5, UFV5, Time6, BP6, PR6, Bfr6, AP6, VP6, TMP6, UFV6, Time7, BP7, PR7, Bfr7, AP7, VP7, TMP7, UFV7, HGB, HCT, PaymentMode, treatmentCount, treatmentremarks, treatmentmode,
    UserID, RefNum, ItemID, DateSaved) VALUES
    ('TS000001', '10020031', '260140', 'I', '54', 'M', 'M', 'W201', '02/10/2026', 'NON-REACTIVE', 'NON-REACTIVE', 'REACTIVE', 'RN SANTOS', 'RN SANTOS', 'RN REYES', 'RN REYES', '63.0', '61.5', '150/90', '148/88', '84', '82', '98', 'NONE', 'NONE', 'NONE', 'Regular Pulse', 'Clear BS', 'Alert', '15', ' ', 'Feet Edema', 'AVF', 'Normal', '61.6', '130/80', '128/80', '78', '76', '99', 'Regular Pulse', 'Clear BS', 'Alert', '15', 'No Edema', 'Normal', '1.5', '12', '4 HRS', '1', '08:00', 'am', '12:00', 'pm', 'Passed', '14.0', '37', 'Negative', 'BICARBONATE', 'NONE', 'F8', '0', 'Regular: 3:1:1:1', 'Patient tolerated the treatment well.', 'Continue EPO 4000 IU every session.', '08:30', '145/88', '78', '300', '-120', '110', '40', '0.2', '09:30', '138/84', '76', '300', '-130', '120', '45', '0.6', '10:30', '132/80', '74', '300', '-130', '120', '45', '1.1', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '10.2', '31', 'PHILHEALTH', '12', '', 'HEMODIALYSIS',
     'DEMO', 'KS1000', 'HEMO1', '2026-02-27 12:30:00');

-- The visits above are issued numbers: the next visit is 5016B.
UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = 5015 WHERE opdID < 5015;
