-- One line of the employee's charge-slip dump: :p1 code, :p2 exam, :p3
-- quantity, :p4 price, :p5 amount (as the grid shows them), :p6 employee code.
INSERT INTO REPORTS..tbChargeSlipDump (UserID, Code, Exam, Quantity, Price, Amount)
VALUES (:p6, :p1, :p2, :p3, :p4,
    CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN NULL ELSE CAST(:p5 AS NUMERIC) END);
