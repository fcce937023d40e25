-- Prepares the procedure-based audit of an employee for a period.
-- :p1 employee code, :p2 start date, :p3 end date.
-- The hospital's procedure fills work tables of its own; the embedded audit
-- template reads the postings themselves, so there is nothing to prepare and
-- the call reads nothing back.
SELECT :p1 AS EmployeeCode, :p2 AS StartDate, :p3 AS EndDate WHERE 1 = 0;
