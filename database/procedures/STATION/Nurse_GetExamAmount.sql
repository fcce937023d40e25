-- The price of an exam for a room class, from the department's exam master:
-- the rate of the room class letter (A to G; any other letter takes RateA).
-- No row when the department has no master, the exam is unknown or its rate
-- is Null. :p1 department code, :p2 room class, :p3 exam code.
SELECT Amount FROM (
    SELECT CASE TRIM(COALESCE(:p2, '')) WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG ELSE RateA END AS Amount
    FROM BUILD_FILE..vwNurseExamRates WHERE RevenueID = :p1 AND Code = :p3
) WHERE Amount IS NOT NULL;
