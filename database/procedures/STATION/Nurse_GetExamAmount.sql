-- The price of an exam for a room class, from the department's exam master:
-- the rate of the room class letter (A to G; any other letter takes RateA).
-- No row when the department has no master, the exam is unknown or its rate
-- is Null. :p1 department code, :p2 room class, :p3 exam code.
SELECT Amount FROM (
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END AS Amount
    FROM BUILD_FILE..tbcoLabExam WHERE :p1 = 'LB' AND LabExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoXrayExam WHERE :p1 = 'XR' AND XrayExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoultraexam WHERE :p1 = 'US' AND ultraexamid = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoPTExam WHERE :p1 = 'PT' AND PTExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoCTExam WHERE :p1 = 'CT' AND CTExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoRTSExam WHERE :p1 = 'PA' AND RTSExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoAudioExam WHERE :p1 = 'AU' AND AudioExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoHSExam WHERE :p1 = 'HS' AND HSExamID = :p3
    UNION ALL
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END
    FROM BUILD_FILE..tbcoNuclearExam WHERE :p1 = 'NU' AND NuclearExamID = :p3
) WHERE Amount IS NOT NULL;
