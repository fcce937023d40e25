-- The unit's dialysis machines (two of them out of service), more ultrasound
-- exams and diets with remarks, for the machine master, the machine and exam
-- lookup and the diet change.
INSERT INTO HEMODIALYSIS..tbHemoMachine (Code, Description, Status)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('1', 'FRESENIUS 4008S - BAY 1', 1),
    ('2', 'FRESENIUS 4008S - BAY 2', 1),
    ('3', 'NIPRO SURDIAL 55 - BAY 3', 1),
    ('4', 'NIPRO SURDIAL 55 - BAY 4', 0),
    ('5', 'B. BRAUN DIALOG+ - ISOLATION', 1),
    ('6', 'GAMBRO AK 95 - SPARE', 0)
) AS v WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMachine m WHERE m.Code = v.column1);

INSERT INTO BUILD_FILE..tbcoultraexam (ultraexamid, Ultraexam, RateA, RateB, RateC, RateD, RateE, RateF, RateG)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9 FROM (VALUES
    ('RENL', 'RENAL ULTRASOUND', 1000, 1100, 1200, 1300, 1400, 1500, 900),
    ('KTX', 'KIDNEY TRANSPLANT DOPPLER', 2800, 3000, 3200, 3400, 3600, 3800, 2600),
    ('THY', 'THYROID ULTRASOUND', 1100, 1200, 1300, 1400, 1500, 1600, 1000)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoultraexam e WHERE e.ultraexamid = v.column1);

INSERT INTO BUILD_FILE..tbCoDiet (DietID, Diet, Remarks)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('06', 'LOW PROTEIN DIET', '0.6 G PROTEIN PER KG BODY WEIGHT'),
    ('07', 'RENAL DIABETIC DIET', 'LOW SALT, LOW POTASSIUM, 1600 KCAL'),
    ('08', 'LOW SALT LOW FAT DIET', '2 G SODIUM A DAY')
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoDiet d WHERE d.DietID = v.column1);

-- The current diets of a few in-patient admissions, as the workbench banner shows them.
INSERT INTO PATIENT_DATA..tbpatient2 (idnum, DietID)
SELECT v.column1, v.column2 FROM (VALUES
    ('260140', '02'),
    ('260143', '07'),
    ('260146', '01')
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbpatient2 p WHERE p.idnum = v.column1);
