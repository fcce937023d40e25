-- Demo rows of the workbench's record pages: the nursing profile of two
-- admissions and the allergy master of two persons (one with a code of no
-- box).
INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, PSH1, PSH2, PSH3,
    briefhistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, PElympnodes, PEgenitalia, PErectal,
    PEneurological, RequestDate, UserID, FMOthers, OtherPE) VALUES
    ('10020031', '260140', '3', '12', '', '', '3', '5', '', '', '1', '', '',
     'Known hypertensive for 10 years, on maintenance hemodialysis thrice weekly since 2024.',
     'Warm, dry; no rashes.', 'Pale palpebral conjunctivae; no neck vein engorgement.',
     'Symmetrical chest expansion; clear breath sounds.', 'Soft, non-tender.',
     'AV fistula left forearm with good thrill; no edema.', 'Not palpable.', 'Not examined.', 'Not examined.',
     'Conscious, coherent, oriented.', '2026-02-10 10:00:00', 'DEMO', 'Father hypertensive', 'Weight 61.6 kg'),
    ('10020177', '260152', '1', '19', '', '', '2', '', '', '', '', '', '',
     'Diabetic nephropathy; started hemodialysis this year.', 'Dry.', 'Unremarkable.', 'Clear.',
     'Soft.', 'Grade 1 edema both feet.', 'Not palpable.', '', '', 'Oriented.', '2026-02-11 11:00:00', 'NURSE',
     '', '');

INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5,
    AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12, "Others") VALUES
    ('10020031', 'F2', 'M2', '', '', '', 'O2', '', '', '', '', '', '', 'Rash after iodinated contrast'),
    ('10020177', 'M1', 'F9', '', '', '', '', '', '', '', '', '', '', NULL);
