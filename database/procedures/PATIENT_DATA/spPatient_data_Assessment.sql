-- One line of a cash assessment for the cashier: a row of
-- BILLING..tbCashAssessment under the assessment number, at the server's time,
-- with the next transaction number. The saving window completes the line's
-- description.
-- :p1 assessment number, :p2 patient name, :p3 item code, :p4 department,
-- :p5 quantity, :p6 amount (plain decimal texts), :p7 unit department code
-- ('KS'), :p8 validated user, :p9 admission number, :p10 hospital number,
-- :p11 doctor code, :p12 doctor name, :p13 laboratory specimen ('' none),
-- :p14 package code ('' none).
INSERT INTO BILLING..tbCashAssessment (TransNum, Refnum, PatientName, ItemID, RevenueID, Quantity, Amount,
    DepartmentCode, UserID, IdNum, HospNum, DoctorID, DoctorName, SpecimenID, PackageCode, TransDate)
SELECT COALESCE(MAX(a.TransNum), 0) + 1, :p1, :p2, :p3, :p4,
    CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN 0 ELSE CAST(:p5 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p6, '')) = '' THEN 0 ELSE CAST(:p6 AS NUMERIC) END,
    :p7, :p8, :p9, :p10, :p11, :p12, NULLIF(:p13, ''), NULLIF(:p14, ''), GETDATE()
FROM BILLING..tbCashAssessment a;
