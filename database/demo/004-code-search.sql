-- Demo rows of the master files behind the code search lists: doctors, rooms and
-- room classes, companies and HMOs, departments (revenue codes) and their stock
-- locations, a few stock items, the exams of each department, other revenue
-- items, addresses, religions, nationalities, civil statuses, dosages, diets and
-- the national health insurer's membership types. Tables that other demo files
-- may also fill take a row only when its code is not there yet.

INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName)
SELECT v.column1, v.column2, v.column3, v.column4 FROM (VALUES
    ('D010', 'VILLAREAL', 'ROMEO', 'SANTOS'),
    ('D011', 'BERNARDO', 'LIGAYA', 'CRUZ'),
    ('D012', 'OCAMPO', 'ERNESTO', 'DIZON'),
    ('D013', 'MAGSINO', 'CECILIA', 'PEÑA'),
    ('D014', 'ZAMORA', 'FELIPE', NULL),
    ('D015', 'VILLANUEVA', 'ISABEL', 'MACARAEG'),
    ('295', 'NEPHROLOGY', 'RESIDENT', 'ON DUTY')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoDoctor d WHERE d.DoctorID = v.column1);

INSERT INTO BUILD_FILE..tbCoRoomClass (roomclassid)
SELECT v.column1 FROM (VALUES ('A'), ('B'), ('C'), ('D'), ('E'), ('F'))
    AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRoomClass c WHERE c.roomclassid = v.column1);

INSERT INTO BUILD_FILE..tbcoroom (roomid, RoomClassID, StationID)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('W203', 'A', 'NUR'), ('P306', 'B', 'NUR'), ('S411', 'C', 'NUR'), ('D501', 'D', 'NUR'),
    ('E601', 'E', 'NUR'), ('PICU1', 'C', 'PICU')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoroom r WHERE r.roomid = v.column1);

INSERT INTO BUILD_FILE..tbCoCompany (AccountNum, Company, MarkupIn, MarkupOut)
SELECT v.column1, v.column2, v.column3, v.column4 FROM (VALUES
    ('C001', 'MAHARLIKA RICE MILLS CORP.', 10, 5),
    ('C002', 'NUEVA ECIJA ELECTRIC COOPERATIVE', 0, 0),
    ('H001', 'MEDISURE HMO INC.', 0, 0),
    ('H002', 'LIFECARE HEALTH PLANS', 5, 5),
    ('H003', 'PHILCARE ASSURANCE', 0, 0)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = v.column1);

-- Departments; the pharmacy and central supply draw from stock locations 20 and 21.
INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID, KidneyActive)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5 FROM (VALUES
    ('KS', 'KIDNEY SERVICE', '', '', 'Y'),
    ('HD', 'HEMODIALYSIS', '', '', 'Y'),
    ('LB', 'LABORATORY', '', '', 'Y'),
    ('XR', 'X-RAY', '', '', 'Y'),
    ('US', 'ULTRASOUND', '', '', 'Y'),
    ('CT', 'CT-SCAN', '', '', 'Y'),
    ('PT', 'PHYSICAL THERAPY', '', '', 'Y'),
    ('PA', 'PULMO PROCEDURES', '', '', 'Y'),
    ('AU', 'AUDIOMETRY', '', '', 'Y'),
    ('NU', 'NUCLEAR MEDICINE', '', '', 'Y'),
    ('HS', 'HEART STATION', '', '', 'Y'),
    ('MD', 'DOCTORS FEE', '', '', 'Y'),
    ('PH', 'PHARMACY', '20', 'PH', 'Y'),
    ('CS', 'CENTRAL SUPPLIES', '21', 'CS', 'Y'),
    ('WC', 'CENTRE FOR WOMEN', '', '', 'N'),
    ('MR', 'MAGNETIC RESONANCE IMAGING', '', '', 'N')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRevenueCode r WHERE r.RevenueID = v.column1);

INSERT INTO INVENTORY..tbInvLocation (LocationID, InventoryType)
SELECT v.column1, v.column2 FROM (VALUES ('20', 'P'), ('21', 'C'))
    AS v WHERE NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvLocation l WHERE l.LocationID = v.column1);

INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('000101', '20', 250), ('000102', '20', 80), ('000103', '20', 0), ('000104', '20', 40),
    ('000201', '21', 120), ('000202', '21', 15)
) AS v WHERE NOT EXISTS
    (SELECT 1 FROM INVENTORY..tbinvent i WHERE i.ItemID = v.column1 AND i.LocationID = v.column2);

-- Exams; rates by rate letter A to G.
INSERT INTO BUILD_FILE..tbcoLabExam (LabExamID, LabExam, LabSectionID, RateA, RateB, RateC, RateD, RateE, RateF, RateG)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9, v.column10
FROM (VALUES
    ('CBC', 'COMPLETE BLOOD COUNT', 'HEM', 250, 275, 300, 325, 350, 375, 230),
    ('CREA', 'CREATININE', 'CHE', 180, 200, 220, 240, 260, 280, 165),
    ('BUN', 'BLOOD UREA NITROGEN', 'CHE', 180, 200, 220, 240, 260, 280, 165),
    ('K', 'POTASSIUM', 'CHE', 210, 230, 250, 270, 290, 310, 195),
    ('HBSAG', 'HEPATITIS B SURFACE ANTIGEN', 'SER', 400, 440, 480, 520, 560, 600, 370),
    ('UA', 'URINALYSIS', 'CMI', 90, 100, 110, 120, 130, 140, 80)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoLabExam e WHERE e.LabExamID = v.column1);

INSERT INTO BUILD_FILE..tbcoultraexam (ultraexamid, Ultraexam, RateA, RateB, RateC, RateD, RateE, RateF, RateG)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9 FROM (VALUES
    ('KUB', 'KUB ULTRASOUND', 1200, 1300, 1400, 1500, 1600, 1700, 1100),
    ('WAB', 'WHOLE ABDOMEN ULTRASOUND', 1800, 1950, 2100, 2250, 2400, 2550, 1650),
    ('AVF', 'AV FISTULA DOPPLER STUDY', 2500, 2700, 2900, 3100, 3300, 3500, 2300)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoultraexam e WHERE e.ultraexamid = v.column1);

INSERT OR IGNORE INTO BUILD_FILE..tbcoXrayExam (XrayExamID, XrayExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('CXR', 'CHEST PA', 350, 380, 410, 440, 470, 500, 320),
    ('CXRL', 'CHEST PA AND LATERAL', 550, 600, 650, 700, 750, 800, 500),
    ('KUBX', 'KUB PLAIN FILM', 400, 430, 460, 490, 520, 550, 370),
    ('FARM', 'FOREARM AP-LATERAL', 450, 480, 510, 540, 570, 600, 410);

INSERT OR IGNORE INTO BUILD_FILE..tbcoCTExam (CTExamID, CTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('401', 'CT SCAN CRANIAL PLAIN', 4500, 4800, 5100, 5400, 5700, 6000, 4200),
    ('402', 'CT SCAN WHOLE ABDOMEN', 9500, 9900, 10300, 10700, 11100, 11500, 9000);

INSERT OR IGNORE INTO BUILD_FILE..tbcoPTExam (PTExamID, PTExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('501', 'PHYSICAL THERAPY SESSION', 500, 550, 600, 650, 700, 750, 450),
    ('502', 'HOT PACK THERAPY', 250, 275, 300, 325, 350, 375, 230);

INSERT OR IGNORE INTO BUILD_FILE..tbcoRTSExam (RTSExamID, RTSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('601', 'NEBULIZATION', 200, 220, 240, 260, 280, 300, 180),
    ('602', 'PULMONARY FUNCTION TEST', 1500, 1600, 1700, 1800, 1900, 2000, 1400);

INSERT OR IGNORE INTO BUILD_FILE..tbcoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('701', 'ELECTROCARDIOGRAM', 300, 330, 360, 390, 420, 450, 280),
    ('702', '2D ECHOCARDIOGRAPHY', 3500, 3700, 3900, 4100, 4300, 4500, 3300);

INSERT OR IGNORE INTO BUILD_FILE..tbcoNuclearExam (NuclearExamID, NuclearExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('801', 'RENAL SCAN DTPA', 7500, 7800, 8100, 8400, 8700, 9000, 7200),
    ('802', 'THYROID SCAN', 4000, 4200, 4400, 4600, 4800, 5000, 3800);

INSERT OR IGNORE INTO BUILD_FILE..tbcoAudioExam (AudioExamID, AudioExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG) VALUES
    ('901', 'PURE TONE AUDIOMETRY', 800, 850, 900, 950, 1000, 1050, 750),
    ('902', 'TYMPANOMETRY', 600, 640, 680, 720, 760, 800, 560);

-- Other revenue items by department (OtherSectionID); rates by rate letter A to I,
-- RateH also the HMO rate.
INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, RateA, RateB, RateC,
    RateD, RateE, RateF, RateG, RateH, RateI, HMORateA, HMORateB, HMORateC, HMORateD, HMORateE, HMORateF, HMORateG,
    HMORateH, HMORateI, HMORateJ, HMOICURATE)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9, v.column10,
    v.column11, v.column12, v.column13, v.column14, v.column15, v.column16, v.column17, v.column18, v.column19,
    v.column20, v.column21, v.column22, v.column23, v.column24
FROM (VALUES
    ('KS', '1001', 'HEMODIALYSIS SESSION', 'Y', 2800, 2900, 3000, 3100, 3200, 3300, 2600, 2500, 3500,
        2500, 2500, 2600, 2600, 2700, 2700, 2400, 2300, 3200, 2800, 3400),
    ('KS', '1002', 'DIALYZER REPROCESSING', 'Y', 350, 350, 375, 375, 400, 400, 330, 300, 420,
        300, 300, 320, 320, 340, 340, 290, 280, 400, 330, 450),
    ('KS', '1003', 'HEMODIALYSIS CATHETER CARE', 'N', 500, 520, 540, 560, 580, 600, 480, 450, 650,
        450, 450, 470, 470, 490, 490, 430, 420, 600, 480, 700),
    ('KS', '1004', 'EMERGENCY HEMODIALYSIS', 'Y', 4200, 4300, 4400, 4500, 4600, 4700, 4000, 3800, 5000,
        3800, 3800, 3900, 3900, 4000, 4000, 3600, 3500, 4800, 4100, 5200),
    ('WC', '2001', 'MAMMOGRAPHY', 'Y', 1800, 1900, 2000, 2100, 2200, 2300, 1700, 1600, 2400,
        1600, 1600, 1700, 1700, 1800, 1800, 1500, 1450, 2200, 1750, 2500),
    ('MR', '3001', 'MRI BRAIN PLAIN', 'Y', 12000, 12500, 13000, 13500, 14000, 14500, 11500, 11000, 15000,
        11000, 11000, 11500, 11500, 12000, 12000, 10500, 10000, 14000, 12000, 15500)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                         WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);

-- The unit's own items under its revenue code; rows another demo file added
-- without a description or rates get them.
INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID)
SELECT v.column1, v.column2 FROM (VALUES ('HD', 'HD01'), ('HD', 'HD02'))
    AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                           WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);
UPDATE BUILD_FILE..TbCoOtherRevenue SET OtherRevenue = 'HEMODIALYSIS TREATMENT', FixRate = 'Y', RateA = 2500,
    RateB = 2600, RateC = 2700, RateD = 2800, RateE = 2900, RateF = 3000, RateG = 2400,
    RateH = COALESCE(RateH, 2500), RateI = 3200
    WHERE OtherSectionID = 'HD' AND OtherRevenueID = 'HD01' AND OtherRevenue IS NULL;
UPDATE BUILD_FILE..TbCoOtherRevenue SET OtherRevenue = 'HEMODIALYSIS WITH EPOETIN', FixRate = 'Y', RateA = 3200,
    RateB = 3300, RateC = 3400, RateD = 3500, RateE = 3600, RateF = 3700, RateG = 3100,
    RateH = COALESCE(RateH, 3200), RateI = 3900
    WHERE OtherSectionID = 'HD' AND OtherRevenueID = 'HD02' AND OtherRevenue IS NULL;

INSERT OR IGNORE INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES
    ('3100', 'CABANATUAN CITY', 'NUEVA ECIJA'),
    ('3119', 'SAN JOSE CITY', 'NUEVA ECIJA'),
    ('3120', 'MUÑOZ', 'NUEVA ECIJA'),
    ('3110', 'GAPAN CITY', 'NUEVA ECIJA'),
    ('2300', 'TARLAC CITY', 'TARLAC'),
    ('3000', 'MALOLOS CITY', 'BULACAN');

INSERT OR IGNORE INTO BUILD_FILE..tbCoReligion (ReligionID, Religion) VALUES
    ('01', 'ROMAN CATHOLIC'), ('02', 'IGLESIA NI CRISTO'), ('03', 'ISLAM'),
    ('04', 'BORN AGAIN CHRISTIAN'), ('05', 'AGLIPAYAN'), ('06', 'SEVENTH-DAY ADVENTIST');

INSERT OR IGNORE INTO BUILD_FILE..tbCoNationality (NationalityID, Nationality) VALUES
    ('01', 'FILIPINO'), ('02', 'AMERICAN'), ('03', 'CHINESE'), ('04', 'JAPANESE'),
    ('05', 'KOREAN'), ('06', 'SPANISH');

INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusid, CivilStatus)
SELECT v.column1, v.column2 FROM (VALUES
    ('0', 'CHILD'), ('1', 'SINGLE'), ('2', 'MARRIED'), ('3', 'WIDOW'), ('4', 'SEPARATED'), ('5', 'DIVORCED')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoCivilStatus c WHERE c.CivilStatusid = v.column1);

INSERT OR IGNORE INTO BUILD_FILE..tbCoDosage (DosageID, Dosage, Frequency) VALUES
    ('OD', 'ONCE A DAY', 1), ('BID', 'TWICE A DAY', 2), ('TID', 'THREE TIMES A DAY', 3),
    ('QID', 'FOUR TIMES A DAY', 4), ('HS', 'AT BEDTIME', 1), ('PRN', 'AS NEEDED', NULL);

INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remarks)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('01', 'REGULAR DIET', NULL),
    ('02', 'RENAL DIET', 'LOW SALT, LOW POTASSIUM, LOW PHOSPHORUS'),
    ('03', 'DIABETIC DIET', '1800 KCAL'),
    ('04', 'SOFT DIET', NULL),
    ('05', 'NOTHING PER ORAL', 'NPO AFTER MIDNIGHT')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoDiet d WHERE d.DietID = v.column1);

INSERT INTO MEDICARE..tbAdmPHICtable (PHICCode, PHICDescription, Member, status, Sequence)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5 FROM (VALUES
    ('E', 'EMPLOYED - PRIVATE', 1, '1', 1),
    ('G', 'EMPLOYED - GOVERNMENT', 1, '1', 2),
    ('I', 'INDIVIDUALLY PAYING', 1, '1', 3),
    ('S', 'SPONSORED', 1, '1', 4),
    ('L', 'LIFETIME MEMBER', 1, '1', 5),
    ('D', 'DEPENDENT', 0, '1', 6),
    ('X', 'OVERSEAS WORKER (RETIRED CODE)', 1, '0', 7)
) AS v WHERE NOT EXISTS (SELECT 1 FROM MEDICARE..tbAdmPHICtable m WHERE m.PHICCode = v.column1);
