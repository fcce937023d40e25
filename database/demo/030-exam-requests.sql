-- The exam request window: ultrasound exams typed by their numeric ID, and the
-- endoscopy items of the Other Departments list.
INSERT INTO BUILD_FILE..tbcoultraexam (ultraexamid, Ultraexam, RateA, RateB, RateC, RateD, RateE, RateF, RateG)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9 FROM (VALUES
    ('3001', 'PELVIC ULTRASOUND', 1500, 1600, 1700, 1800, 1900, 2000, 1400),
    ('3002', 'BLADDER ULTRASOUND', 900, 950, 1000, 1050, 1100, 1150, 850)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoultraexam e WHERE e.ultraexamid = v.column1);

INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, RateA, RateB, RateC,
    RateD, RateE, RateF, RateG, RateH, RateI)
SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, v.column7, v.column8, v.column9, v.column10,
    v.column11, v.column12, v.column13
FROM (VALUES
    ('EN', '3051', 'UPPER GI ENDOSCOPY', 'Y', 6000, 6200, 6400, 6600, 6800, 7000, 5800, 5600, 7500),
    ('EN', '3052', 'COLONOSCOPY', 'Y', 8000, 8200, 8400, 8600, 8800, 9000, 7800, 7600, 9500)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                         WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);
