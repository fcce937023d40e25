-- One line of an older assessment: a row of BILLING..tbCashAssessment under
-- the "KS-" number, at the server's time, with the next transaction number, so
-- that the assessment status list and its reprint find it like the newer
-- assessments. The saving window completes the line's description.
-- :p1 assessment number, :p2 patient name, :p3 item code, :p4 department,
-- :p5 quantity and :p6 amount (as the grid shows them), :p7 unit department
-- code ('KS'), :p8 employee code, :p9 admission number, :p10 hospital number,
-- :p11 package code ('' none), :p12 package amount (the package's lines carry
-- their own amounts; not stored), :p13 doctor code, :p14 doctor name.
INSERT INTO BILLING..tbCashAssessment (TransNum, Refnum, PatientName, ItemID, RevenueID, Quantity, Amount,
    DepartmentCode, UserID, IdNum, HospNum, DoctorID, DoctorName, PackageCode, TransDate)
SELECT COALESCE(MAX(a.TransNum), 0) + 1, :p1, :p2, :p3, :p4,
    CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN 0 ELSE CAST(:p5 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p6, '')) = '' THEN 0 ELSE CAST(:p6 AS NUMERIC) END,
    :p7, :p8, :p9, :p10, :p13, :p14, NULLIF(:p11, ''), GETDATE()
FROM BILLING..tbCashAssessment a;
