-- Demo rows of the session record: the request-number counter, the unit's log
-- book (live, cancelled and medicine rows), hemodialysis packages, a stored
-- flow sheet with its monitoring rows, master-file entries, a cash patient and
-- two paid cash references.
INSERT INTO HEMODIALYSIS..tbKidneyChargeSlip (Labnum) VALUES (1001);

INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (Idnum, HospNum, ItemID, RefNum, ExamStatus, RecordStatus,
    RevenueID, ItemDescription, Dosage, RequestDate) VALUES
    ('260140', '10020031', 'HEMO1', 'KS1000', 'W', '', 'HD', 'HEMODIALYSIS SESSION', NULL, '2026-02-27 08:00:00'),
    ('260143', '10020045', 'HEMO1', 'KS1001', NULL, '', 'HD', 'HEMODIALYSIS SESSION', NULL, '2026-03-02 08:00:00'),
    ('260146', '10020112', 'CBC', 'KS1002', NULL, '', 'LB', 'COMPLETE BLOOD COUNT', NULL, '2026-03-02 08:30:00'),
    ('260149', '10020150', 'HEMO1', 'KS0998', NULL, 'R', 'HD', 'HEMODIALYSIS SESSION', NULL, '2026-02-25 08:00:00'),
    ('260140', '10020031', 'EPO4K', 'KS1000', NULL, '', 'PH', 'EPOETIN ALFA 4000 IU', '1 VIAL', '2026-02-27 08:10:00'),
    ('260140', '10020031', 'IRON1', 'KS1000', NULL, '', 'PH', 'IRON SUCROSE 100 MG', '1 AMP', '2026-02-27 08:15:00'),
    ('260140', '10020031', 'HEP5K', 'KS0990', NULL, 'R', 'PH', 'HEPARIN 5000 IU', '1 VIAL', '2026-02-20 08:15:00');

INSERT INTO HEMODIALYSIS..tbhemopackage (Revenueid, Itemid, ItemDescription, Quantity, Amount, PackageName,
    PackageCode, PackageAmount, PackageType) VALUES
    ('HD', 'HEMO1', 'HEMODIALYSIS SESSION', 1, 2500, 'BASIC HEMO PACKAGE', 'HP1', 3200, 1),
    ('KU', 'DLZ01', 'DIALYZER', 1, 700, 'BASIC HEMO PACKAGE', 'HP1', 3200, 1),
    ('HD', 'HEMO1', 'HEMODIALYSIS SESSION', 1, 2500, 'HEMO WITH EPO', 'HP2', 0, 0),
    ('KM', 'EPO4K', 'EPOETIN ALFA 4000 IU', 1, 1200, 'HEMO WITH EPO', 'HP2', 0, 0);

INSERT INTO HEMODIALYSIS..tbHemodialysisResultEntry (HospNum, IdNum, RequestNum, DialysisNumber, MachineNumber,
    PatientType, ResultDate, UserId, PreviousDryWt, PreHDWt, WeightGain, PostHDWt, PreHDBP, PostHDBP,
    VascularAccess, PhysicalFindings, OrderTargetUF, OrderOthers, Dialyzer, "New", Reuse, Heparin, DialysisBath,
    Additives, Dialysate, FlowRate) VALUES
    ('10020031', '260140', 'KS1000', '12', '1', 'I', '2026-02-27 08:00:00', 'DEMO', '61.5', '63.0', '1.5', '61.6',
     '150/90', '130/80', 'AV FISTULA LEFT', 'NO EDEMA', '1.5', '', 'F8', '1', '0', '2000 IU',
     'BICARBONATE', 'NONE', 'STANDARD', '500');

INSERT INTO HEMODIALYSIS..tbHemodialysisMonitor (idnum, requestnum, RowNum, DialysisTime, DialysisBP, DialysisCR,
    PressureArterial, PressureVenous, BloodFlowRate, DialysisNP, DialysisTMP, AssessmentInterventions) VALUES
    ('260140', 'KS1000', '1', '08:30', '145/88', '78', '-120', '110', '300', '', '40', 'STARTED'),
    ('260140', 'KS1000', '2', '09:30', '138/84', '76', '-130', '120', '300', '', '45', 'STABLE'),
    ('260140', 'KS1000', '3', '10:30', '132/80', '74', '-130', '120', '300', '', '45', 'ENDED');

INSERT INTO HEMODIALYSIS..tbhemodialysismasterfile (hospnum, DialysisNumber, filenumber) VALUES
    ('10020031', '12', '7'),
    ('10020045', NULL, NULL);

INSERT INTO HEMODIALYSIS..tbHemoCashPatient (HospNum, IdNum, ItemID, Amount, Quantity, UserID, PatientClass, RoomID,
    DoctorID, ORNumber, DepartmentCode, RequestNum, TransDate, RecordStatus) VALUES
    ('10020333', '5001B', 'HEMO1', 2500, 1, 'DEMO', 'C', 'OPD', 'D010', 'OR5002', 'KS', 'KS999',
     '2026-02-28 09:00:00', NULL);

INSERT INTO BILLING..tbCashCommunication (refnum, idnum) VALUES
    ('OR5001', '260143'),
    ('OR5002', '5001B');
