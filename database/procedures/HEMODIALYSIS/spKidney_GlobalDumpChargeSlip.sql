-- Adds one line of an older assessment's slip to the charge-print work table
-- hemodialysis..tbkidneychargeprint, which the charge-slip template reads.
-- :p1 item (department and code), :p2 particular, :p3 quantity, :p4 price,
-- :p5 amount (as the grid shows them), :p6 employee code.
INSERT INTO HEMODIALYSIS..tbkidneychargeprint (ItemCode, Particular, Quantity, Price, Amount, EmployeeID)
VALUES (:p1, :p2,
    CASE WHEN TRIM(COALESCE(:p3, '')) = '' THEN NULL ELSE CAST(:p3 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p4, '')) = '' THEN NULL ELSE CAST(:p4 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN 0 ELSE CAST(:p5 AS NUMERIC) END,
    :p6);
