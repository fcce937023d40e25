-- Demo data of a new installation: the hospital and unit settings, two
-- employees and the unit's current patients.

INSERT INTO PATIENT_DATA..tbHospitalInfo (Company, ClientName, Address1, PhoneNum, scdgetipdprice, ByGeneric,
    ExDiscCashSupply, AllowZeroOnHand, AllowPriceChange, CompanyMarkup, isPharmaOptDiscountType,
    isValidateCardNumber, isMarkUpGroup, isEmpOutPrice, dtWeekendStartMarkup, dtWeekendEndMarkup)
VALUES ('KELVOR GENERAL HOSPITAL', 'KELVOR', '1200 MAHARLIKA HIGHWAY, SAN JOSE, NUEVA ECIJA', '(044) 940-1234',
    0, 0, '0', 0, 0, '0', 0, 0, 0, 0, '1900-01-01 08:00:00', '1900-01-01 17:00:00');

INSERT INTO HEMODIALYSIS..tbKidneySettings (HemoPackageId, EnableAssessment, AllowEditAmount, AllowRegisterPatient,
    AllowPrintRequestForm, RevenueID, isAllowPostChargePersonalAccount, ChargeslipSuffix)
VALUES ('HP', 1, 0, 1, 0, 'HD', 0, 'K');

INSERT INTO HEMODIALYSIS..tbHemo_settings (isAllowNewHemoStatRate, isAllowHolidayRate, isAllowAfterFivePMRate,
    isAllowWeekendRate, isAllowAfterFiveLabChemOnly, isAllowAfterFiveAllRevenues, isAssesmentMarkUp,
    isPostChargeMarkUp, isAllowafter11amMarkup, IsAllowOPDShowLabSpecimen, IsAllowAssessmentRateG, IsAllowHMORate,
    allowhmosocializedpricing, AllowPackageChecking, IsAllowHmoPriceToAllpatients, AllowToDischargePatients,
    AllowToRegisterOPD, isForBIR, isAllowCancelBatchPackage, isAllowSocializedPricingForstocks, HemoStatRate,
    HolidayRate, AfterFivePmRate, WeekendRate, MaxMarkupRate, StatAndAfterFivePmRate, StatAndWeekendRate,
    HolidayAndWeekend, HolidayAndAfterFivePmRate, WeekendAfterFive, ActivatePNF, isAllowOFWRate)
VALUES (1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 30, 20, 10, 15, 50, 40, 45, 30, 30, 25, 0, 0);

-- Last issued out-patient admission number (the next visit is 5012B).
INSERT INTO PATIENT_DATA..tbAdmLastNumber (opdID) VALUES (5011);

-- Rooms of the in-patient admissions.
INSERT INTO BUILD_FILE..tbCoRoomClass (roomclassid) VALUES ('A'), ('B'), ('C');
INSERT INTO BUILD_FILE..tbcoroom (roomid, RoomClassID, StationID) VALUES
    ('W201', 'A', 'NUR'), ('W202', 'A', 'NUR'), ('P305', 'B', 'NUR'), ('S410', 'C', 'NUR'), ('ICU2', 'C', 'ICU');

-- Employees of department 9. Access codes are stored scrambled: DEMO's is "demo",
-- NURSE's is "nurse".
INSERT INTO PASSWORD..tbpasswordmaster (EmployeeID, LastName, FirstName, MiddleName, AccessCode) VALUES
    ('DEMO', 'DEMONSTRATOR', 'DELIA', 'MARQUEZ', '5C8BB9629F'),
    ('NURSE', 'ENRIQUEZ', 'NORMA', 'BALTAZAR', '5C81BF75A64E');
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, OriginalDepartment) VALUES
    ('DEMO', 'DEMONSTRATOR', 'DELIA', 'MARQUEZ', '9'),
    ('NURSE', 'ENRIQUEZ', 'NORMA', 'BALTAZAR', '9');
INSERT INTO HEMODIALYSIS..tbHemoUserSetting (EmpID, isRegister, isCashAssessment, isNurseActivity, isPostCharge,
    isCSRReqeust, isPHRequest, isMaintenance, isReports, isReceivableEntry, isRevokeRegister, isPatientLedger,
    isCancelCharges, isEditRegister, isAllowReturnPostMedicineSupplies) VALUES
    ('DEMO', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
    ('NURSE', 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Patients. Hospital numbers have 8 characters.
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode,
    BirthDate, Age, CivilStatus, Cellnum, Sex, Occupation, PWDID, SeniorCitizen) VALUES
    ('10020031', 'DELA CRUZ', 'JUAN', 'SANTOS', '12 RIZAL ST.', 'SAN ROQUE', '3100', '1961-05-14', 64, '1', '09175550100', 'M', NULL, NULL, 1),
    ('10020045', 'SANTOS', 'MARIA', 'REYES', '45 MABINI AVE.', 'POBLACION', '3100', '1975-11-02', 50, '2', '09175550101', 'F', NULL, NULL, 0),
    ('10020112', 'REYES', 'ANTONIO', 'GARCIA', '7 BONIFACIO ST.', 'SAN ISIDRO', '3100', '1958-01-23', 68, '2', '09175550102', 'M', NULL, 'PWD-0415-2201', 1),
    ('10020150', 'GARCIA', 'ELENA', 'MENDOZA', '88 LUNA ST.', 'STO. NINO', '3100', '1969-08-30', 56, '3', '09175550103', 'F', NULL, NULL, 0),
    ('10020177', 'MENDOZA', 'RICARDO', 'TORRES', '3 AGUINALDO ST.', 'BAGONG SILANG', '3100', '1980-03-11', 45, '2', '09175550104', 'M', NULL, NULL, 0),
    ('10020203', 'TORRES', 'LOURDES', 'VILLANUEVA', '19 QUEZON BLVD.', 'SAN JOSE', '3100', '1955-12-05', 70, '1', '09175550105', 'F', NULL, NULL, 1),
    ('10020219', 'VILLANUEVA', 'PEDRO', 'CASTILLO', '101 DEL PILAR ST.', 'MALIGAYA', '3100', '1972-07-19', 53, '1', '09175550106', 'M', NULL, NULL, 0),
    ('10020244', 'CASTILLO', 'ROSARIO', 'RAMOS', '56 BURGOS ST.', 'POBLACION', '3100', '1964-04-27', 61, '2', '09175550107', 'F', NULL, NULL, 0),
    ('10020268', 'RAMOS', 'FERNANDO', 'AQUINO', '22 LAUREL ST.', 'SAN ROQUE', '3100', '1950-09-09', 75, '2', '09175550108', 'M', NULL, NULL, 1),
    ('10020281', 'AQUINO', 'TERESITA', 'NAVARRO', '9 OSMENA ST.', 'SAN ISIDRO', '3100', '1983-02-14', 43, '3', '09175550109', 'F', NULL, 'PWD-0415-3378', 0),
    ('10020305', 'NAVARRO', 'EDUARDO', 'DOMINGO', '64 ROXAS AVE.', 'STO. NINO', '3100', '1967-06-21', 58, '2', '09175550110', 'M', NULL, NULL, 0),
    ('10020333', 'DOMINGO', 'CORAZON', 'SALVADOR', '15 MAGSAYSAY ST.', 'BAGONG SILANG', '3100', '1959-10-03', 66, '1', '09175550111', 'F', NULL, NULL, 1),
    ('10020356', 'SALVADOR', 'MANUEL', 'DE LEON', '30 SUMULONG ST.', 'SAN JOSE', '3100', '1977-01-30', 49, '1', '09175550112', 'M', NULL, NULL, 0),
    ('10020372', 'DE LEON', 'GLORIA', 'BAUTISTA', '8 TAFT AVE.', 'MALIGAYA', '3100', '1970-05-08', 55, '2', '09175550113', 'F', NULL, NULL, 0),
    ('10020398', 'BAUTISTA', 'ROBERTO', 'PASCUAL', '41 ESPANA ST.', 'POBLACION', '3100', '1962-11-17', 63, '2', '09175550114', 'M', NULL, NULL, 1),
    ('10020410', 'PASCUAL', 'IMELDA', 'FERNANDEZ', '5 ZAMORA ST.', 'SAN ROQUE', '3100', '1985-08-25', 40, '3', '09175550115', 'F', NULL, NULL, 0),
    ('10020436', 'FERNANDEZ', 'ARTURO', '', '77 LAPU-LAPU ST.', 'SAN ISIDRO', '3100', '1957-03-02', 69, '2', '09175550116', 'M', NULL, NULL, 1),
    ('10020459', 'DELA ROSA', 'CARMELITA', 'ORTIZ', '26 JACINTO ST.', 'STO. NINO', '3100', '1973-12-12', 52, '1', '09175550117', 'F', NULL, NULL, 0),
    ('10020471', 'ORTIZ', 'DANILO', 'SANTIAGO', '13 MABINI AVE.', 'BAGONG SILANG', '3100', '1966-09-28', 59, '1', '09175550118', 'M', NULL, NULL, 0),
    ('10020495', 'SANTIAGO', 'REMEDIOS', 'CRUZ', '90 RIZAL ST.', 'SAN JOSE', '3100', '1952-04-16', 73, '2', '09175550119', 'F', NULL, NULL, 1),
    ('10020512', 'CRUZ', 'BENJAMIN', 'LOPEZ', '2 LUNA ST.', 'MALIGAYA', '3100', '1979-07-04', 46, '2', '09175550120', 'M', NULL, NULL, 0),
    ('10020537', 'LOPEZ', 'ESTRELLA', 'MORALES', '47 BURGOS ST.', 'POBLACION', '3100', '1968-01-09', 58, '3', '09175550121', 'F', NULL, NULL, 0);

-- In-patient admissions (all-digit numbers); two already billed.
INSERT INTO PATIENT_DATA..tbPatient (Idnum, HospNum, AccountNum, AdmDate, BillingDate, DcrDate, Roomid, Userid,
    isHemoDialysis, AttendingDr1) VALUES
    ('260140', '10020031', '10020031', '2026-02-10 08:00:00', NULL, NULL, 'W201', 'DEMO', 1, 'D010'),
    ('260143', '10020045', '10020045', '2026-02-11 09:07:00', NULL, NULL, 'W202', 'DEMO', 1, 'D011'),
    ('260146', '10020112', '10020112', '2026-02-12 10:14:00', NULL, NULL, 'P305', 'DEMO', 1, 'D012'),
    ('260149', '10020150', '10020150', '2026-02-13 11:21:00', '2026-03-01 16:45:00', NULL, 'S410', 'DEMO', 1, 'D013'),
    ('260152', '10020177', '10020177', '2026-02-14 12:28:00', NULL, NULL, 'ICU2', 'DEMO', 1, 'D010'),
    ('260155', '10020203', '10020203', '2026-02-15 13:35:00', NULL, NULL, 'W201', 'DEMO', 1, 'D011'),
    ('260158', '10020219', '10020219', '2026-02-16 14:42:00', NULL, NULL, 'W202', 'DEMO', 1, 'D012'),
    ('260161', '10020244', '10020244', '2026-02-17 15:49:00', '2026-03-01 16:45:00', NULL, 'P305', 'DEMO', 1, 'D013'),
    ('260164', '10020268', '10020268', '2026-02-18 16:56:00', NULL, NULL, 'S410', 'DEMO', 1, 'D010'),
    ('260167', '10020281', '10020281', '2026-02-19 08:03:00', NULL, NULL, 'ICU2', 'DEMO', 1, 'D011'),
    ('260170', '10020305', '10020305', '2026-02-20 09:10:00', NULL, NULL, 'W201', 'DEMO', 1, 'D012');

-- Out-patient visits (numbers ending in B).
INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, isHemodialysis, DoctorID1,
    OPDStatus, HemoNum, DcrDate, BillingDate, PatientType) VALUES
    ('10020333', '5001B', '2026-02-20 13:00:00', '10020333', 'DEMO', 1, 'D010', 'H', '12', NULL, NULL, 'O'),
    ('10020356', '5002B', '2026-02-21 14:11:00', '10020356', 'DEMO', 1, 'D011', 'H', '13', NULL, NULL, 'O'),
    ('10020372', '5003B', '2026-02-22 15:22:00', '10020372', 'DEMO', 1, 'D012', 'H', '14', NULL, '2026-02-28 11:20:00', 'O'),
    ('10020398', '5004B', '2026-02-23 16:33:00', '10020398', 'DEMO', 1, 'D013', 'H', '15', NULL, NULL, 'O'),
    ('10020410', '5005B', '2026-02-24 17:44:00', '10020410', 'DEMO', 1, 'D010', 'H', '16', NULL, NULL, 'O'),
    ('10020436', '5006B', '2026-02-25 13:55:00', '10020436', 'DEMO', 1, 'D011', 'H', '17', NULL, NULL, 'O'),
    ('10020459', '5007B', '2026-02-26 14:06:00', '10020459', 'DEMO', 1, 'D012', 'H', '18', NULL, NULL, 'O'),
    ('10020471', '5008B', '2026-02-27 15:17:00', '10020471', 'DEMO', 1, 'D013', 'H', '19', NULL, NULL, 'O'),
    ('10020495', '5009B', '2026-02-20 16:28:00', '10020495', 'DEMO', 1, 'D010', 'R', '20', NULL, NULL, 'O'),
    ('10020512', '5010B', '2026-02-21 17:39:00', '10020512', 'DEMO', 1, 'D011', 'H', '21', '2026-02-27 15:00:00', NULL, 'O'),
    ('10020537', '5011B', '2026-02-22 13:50:00', '10020537', 'DEMO', 1, 'D012', 'H', '22', NULL, NULL, 'O');

-- Hemodialysis registrations: twenty current ones, one revoked (SANTIAGO, 5009B)
-- and one discharged (CRUZ, 5010B), which the patient list leaves out.
INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, Hospnum, IDnum, AccountNum, HospPlan, AdmDate, HemoAdmDate, Dcrdate,
    OPDStatus, UserID, DoctorID, PatientType, isHemoRegister, Claimant, RevokeUserName, RevokeDate, BillingDate) VALUES
    ('1', '10020031', '260140', '10020031', 'C', '2026-02-10 09:00:00', '2026-02-10 09:00:00', NULL, NULL, 'DEMO', 'D010', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('2', '10020045', '260143', '10020045', 'C', '2026-02-11 10:07:00', '2026-02-11 10:07:00', NULL, NULL, 'DEMO', 'D011', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('3', '10020112', '260146', '10020112', 'C', '2026-02-12 11:14:00', '2026-02-12 11:14:00', NULL, NULL, 'DEMO', 'D012', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('4', '10020150', '260149', '10020150', 'C', '2026-02-13 12:21:00', '2026-02-13 12:21:00', NULL, NULL, 'DEMO', 'D013', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('5', '10020177', '260152', '10020177', 'C', '2026-02-14 13:28:00', '2026-02-14 13:28:00', NULL, NULL, 'DEMO', 'D010', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('6', '10020203', '260155', '10020203', 'C', '2026-02-15 14:35:00', '2026-02-15 14:35:00', NULL, NULL, 'DEMO', 'D011', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('7', '10020219', '260158', '10020219', 'C', '2026-02-16 15:42:00', '2026-02-16 15:42:00', NULL, NULL, 'DEMO', 'D012', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('8', '10020244', '260161', '10020244', 'C', '2026-02-17 16:49:00', '2026-02-17 16:49:00', NULL, NULL, 'DEMO', 'D013', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('9', '10020268', '260164', '10020268', 'C', '2026-02-18 09:56:00', '2026-02-18 09:56:00', NULL, NULL, 'DEMO', 'D010', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('10', '10020281', '260167', '10020281', 'C', '2026-02-19 10:03:00', '2026-02-19 10:03:00', NULL, NULL, 'DEMO', 'D011', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('11', '10020305', '260170', '10020305', 'C', '2026-02-20 11:10:00', '2026-02-20 11:10:00', NULL, NULL, 'DEMO', 'D012', 'I', 'Y', 'N', NULL, NULL, NULL),
    ('12', '10020333', '5001B', '10020333', 'C', '2026-02-20 13:00:00', '2026-02-20 13:00:00', NULL, 'H', 'DEMO', 'D010', 'O', 'Y', 'Y', NULL, NULL, NULL),
    ('13', '10020356', '5002B', '10020356', 'C', '2026-02-21 14:11:00', '2026-02-21 14:11:00', NULL, 'H', 'DEMO', 'D011', 'O', 'Y', 'N', NULL, NULL, NULL),
    ('14', '10020372', '5003B', '10020372', 'C', '2026-02-22 15:22:00', '2026-02-22 15:22:00', NULL, 'H', 'DEMO', 'D012', 'O', 'Y', 'N', NULL, NULL, NULL),
    ('15', '10020398', '5004B', '10020398', 'C', '2026-02-23 16:33:00', '2026-02-23 16:33:00', NULL, 'H', 'DEMO', 'D013', 'O', 'Y', 'Y', NULL, NULL, NULL),
    ('16', '10020410', '5005B', '10020410', 'C', '2026-02-24 17:44:00', '2026-02-24 17:44:00', NULL, 'H', 'DEMO', 'D010', 'O', 'Y', 'N', NULL, NULL, NULL),
    ('17', '10020436', '5006B', '10020436', 'C', '2026-02-25 13:55:00', '2026-02-25 13:55:00', NULL, 'H', 'DEMO', 'D011', 'O', 'Y', 'N', NULL, NULL, NULL),
    ('18', '10020459', '5007B', '10020459', 'C', '2026-02-26 14:06:00', '2026-02-26 14:06:00', NULL, 'H', 'DEMO', 'D012', 'O', 'Y', 'Y', NULL, NULL, NULL),
    ('19', '10020471', '5008B', '10020471', 'C', '2026-02-27 15:17:00', '2026-02-27 15:17:00', NULL, 'H', 'DEMO', 'D013', 'O', 'Y', 'N', NULL, NULL, NULL),
    ('20', '10020495', '5009B', '10020495', 'C', '2026-02-20 16:28:00', '2026-02-20 16:28:00', '2026-02-26 10:05:00', 'R', 'DEMO', 'D010', 'O', 'Y', 'N', 'DEMO', '2026-02-26 10:05:00', '2026-02-26 10:05:00'),
    ('21', '10020512', '5010B', '10020512', 'C', '2026-02-21 17:39:00', '2026-02-21 17:39:00', '2026-02-27 15:00:00', 'H', 'DEMO', 'D011', 'O', 'Y', 'N', NULL, NULL, NULL),
    ('22', '10020537', '5011B', '10020537', 'C', '2026-02-22 13:50:00', '2026-02-22 13:50:00', NULL, 'H', 'DEMO', 'D012', 'O', 'Y', 'N', NULL, NULL, NULL);

-- Discharge notices: two waiting for billing's clearance, one cleared.
INSERT INTO HEMODIALYSIS..tbKidneyDischargeNotice (IdNum, HospNum, PatientName, RoomID, DischargeNurse, NoticeDate,
    OrderedDate, BillUpTo, FinalDiagnosis, Remarks, RecordStatus, UserId, ClearDate, ClearRemarks) VALUES
    ('260149', '10020150', 'GARCIA, ELENA M.', 'S410', 'NURSE', '2026-03-01 14:00:00', '2026-03-01 13:30:00', '2026-03-01 16:00:00', 'END-STAGE RENAL DISEASE', 'MAY GO HOME', 'S', NULL, NULL, NULL),
    ('260161', '10020244', 'CASTILLO, ROSARIO R.', 'P305', 'NURSE', '2026-03-01 15:00:00', '2026-03-01 14:30:00', '2026-03-01 16:00:00', 'END-STAGE RENAL DISEASE', 'MAY GO HOME', 'S', NULL, NULL, NULL),
    ('260167', '10020281', 'AQUINO, TERESITA N.', 'ICU2', 'NURSE', '2026-03-01 16:00:00', '2026-03-01 15:30:00', '2026-03-01 16:00:00', 'END-STAGE RENAL DISEASE', 'MAY GO HOME', 'S', 'DEMO', '2026-03-01 17:30:00', 'ACCOUNT SETTLED');
