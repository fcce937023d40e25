-- People of the patient master for the master search: two not yet admitted
-- (one widowed, with a PWD card), one deceased, one with an open in-patient
-- admission, one with unpaid old accounts, and their earlier consultations.

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode,
    BirthDate, Age, CivilStatus, Cellnum, Telnum, Email, Sex, Occupation, PWDID, CardNumber, SeniorCitizen) VALUES
    ('10019011', 'MUÑOZ', 'CARIDAD', 'PASCUAL', '22 RIZAL AVE.', 'SAN ISIDRO', '3100', '1958-04-12', 67, '3',
     '09175550201', NULL, NULL, 'F', 'VENDOR', 'PWD-0451', 'C-30011', 1),
    ('10019012', 'VILLANUEVA', 'RODRIGO', 'TAN', '5 MABINI ST.', 'POBLACION', '3119', '1975-09-30', 50, '2',
     '09175550202', NULL, NULL, 'M', 'DRIVER', NULL, 'C-30012', 0),
    ('10019013', 'SALAZAR', 'ERNESTO', 'LIM', '9 BONIFACIO ST.', 'SAN ROQUE', '3100', '1949-01-05', 77, '2',
     NULL, NULL, NULL, 'M', 'RETIRED', NULL, NULL, 1),
    ('10019014', 'DELA PAZ', 'MARIBEL', 'CRUZ', '31 LUNA ST.', 'SAN ISIDRO', '3100', '1982-11-21', 43, '1',
     '09175550204', NULL, NULL, 'F', 'CLERK', NULL, NULL, 0),
    ('10019015', 'BAUTISTA', 'FELIPE', 'GARCIA', '3 AGUINALDO ST.', 'POBLACION', '3119', '1966-07-14', 59, '2',
     '09175550205', NULL, NULL, 'M', 'CARPENTER', 'PWD-0777', 'C-30015', 0);

INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, Birthplace, Nationalityid, Religionid) VALUES
    ('10019011', 'CABANATUAN CITY', '01', '01'),
    ('10019012', 'SAN JOSE CITY', '01', '01'),
    ('10019013', 'GAPAN CITY', '01', '01'),
    ('10019014', 'CABANATUAN CITY', '01', '02'),
    ('10019015', 'SAN JOSE CITY', '01', '01');

-- Salazar died in an earlier admission (result 4); Dela Paz is admitted now.
INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, BillingDate, DcrDate, Roomid, Userid,
    isHemoDialysis, Recordstatus, ResultID) VALUES
    ('250911', '10019013', '10019013', '2025-11-03 10:00:00', '2025-11-09 12:00:00', '2025-11-09 09:00:00', 'W202',
     'DEMO', 0, NULL, '4'),
    ('260180', '10019014', '10019014', '2026-03-01 21:10:00', NULL, NULL, 'W202', 'DEMO', 0, NULL, NULL),
    ('250640', '10019015', '10019015', '2025-08-11 08:00:00', '2025-08-15 12:00:00', '2025-08-15 10:00:00', 'W202',
     'DEMO', 0, NULL, '1');

-- Bautista left an unpaid bill; Muñoz has an earlier consultation.
INSERT INTO PATIENT_DATA..tbAdmOldAccounts (HospNum, IdNum, Balance) VALUES ('10019015', '250640', 12450.75);
INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, isHemodialysis, DoctorID1,
    OPDStatus, HemoNum, DcrDate, BillingDate, PatientType) VALUES
    ('10019011', '4801B', '2025-12-10 09:20:00', '10019011', 'DEMO', 0, 'D013', NULL, NULL, '2025-12-10 11:00:00',
     '2025-12-10 11:30:00', 'O');
INSERT INTO PATIENT_DATA..tbOutPatientHistory (idnum, chiefcomplaints, findings) VALUES
    ('4801B', 'LEG SWELLING', 'HYPERTENSIVE KIDNEY DISEASE');

-- Two walk-in cash patients, one with an unknown sex and civil status.
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode,
    BirthDate, Age, CivilStatus, Sex) VALUES
    ('W0000001', 'AGUSTIN', 'NESTOR', 'RAMOS', '12 BURGOS ST.', 'SAN ROQUE', '3100', '1980-02-03', 46, '2', 'M'),
    ('W0000002', 'AGUILAR', 'LOLITA', 'SY', '4 QUEZON AVE.', 'POBLACION', '3119', NULL, 39, NULL, 'X');
