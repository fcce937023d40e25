-- Admissions waiting for their hemodialysis registration: an out-patient visit
-- (5012B) and an in-patient admission (260173) of two people who are not on the
-- unit's list yet.

INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode,
    BirthDate, Age, CivilStatus, Cellnum, Telnum, Email, Sex, Occupation, PWDID, SeniorCitizen) VALUES
    ('10020560', 'MERCADO', 'LEONORA', 'SISON', '14 GOMEZ ST.', 'SAN ROQUE', '3100', '1971-10-19', 54, '2',
     '09175550122', NULL, NULL, 'F', 'TEACHER', NULL, 0),
    ('10020584', 'SORIANO', 'ALFREDO', 'DIZON', '6 LAKANDULA ST.', 'POBLACION', '3119', '1960-06-07', 65, '1',
     '09175550123', NULL, NULL, 'M', 'FARMER', NULL, 1);

INSERT INTO PATIENT_DATA..tbMaster2 (Hospnum, Birthplace, Nationalityid, Religionid) VALUES
    ('10020560', 'CABANATUAN CITY', '01', '01'),
    ('10020584', 'SAN JOSE CITY', '01', '02');

-- The visit took the last out-patient number.
UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = 5012;
INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, isHemodialysis, DoctorID1,
    OPDStatus, HemoNum, DcrDate, BillingDate, PatientType) VALUES
    ('10020560', '5012B', '2026-03-02 08:15:00', '10020560', 'DEMO', 0, 'D013', NULL, NULL, NULL, NULL, 'O');
INSERT INTO PATIENT_DATA..tbOutPatientHistory (idnum, chiefcomplaints, findings) VALUES
    ('5012B', 'BODY WEAKNESS', 'CHRONIC KIDNEY DISEASE STAGE 5');

INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, BillingDate, DcrDate, Roomid, Userid,
    isHemoDialysis, AttendingDr1) VALUES
    ('260173', '10020584', 'H001', '2026-03-01 19:40:00', NULL, NULL, 'W202', 'DEMO', 0, 'D014');
