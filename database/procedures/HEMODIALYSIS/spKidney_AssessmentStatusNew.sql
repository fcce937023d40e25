-- The cash assessment lines of the patients whose name begins with a last
-- name (blanks around it ignored, wildcards plain characters; empty: every
-- patient), the newest assessment first, each in the order of its lines.
-- 'N' lists the lines of the server's day, 'Y' adds the previous days.
-- Status: 'REVOKED', the cashier's O.R. number once paid, else ''.
-- :p1 last name, :p2 'Y' or 'N'.
SELECT a.TransNum AS TransNum,
       a.PatientName AS "Patient Name",
       a.ItemID AS Code,
       a.Description AS Description,
       a.Refnum AS "Assess #",
       printf('%.2f', COALESCE(a.Amount, 0)) AS Amount,
       CASE WHEN a.RecordStatus = 'R' THEN 'REVOKED' ELSE TRIM(COALESCE(a.ORNumber, '')) END AS Status,
       a.HospNum AS "Hosp. #",
       a.IdNum AS "Adm. #"
FROM BILLING..tbCashAssessment a
WHERE a.PatientName LIKE REPLACE(REPLACE(REPLACE(TRIM(COALESCE(:p1, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
  AND (CAST(:p2 AS TEXT) = 'Y' OR a.TransDate >= date(GETDATE()))
ORDER BY MIN(a.TransDate) OVER (PARTITION BY a.Refnum) DESC, a.Refnum DESC, a.TransNum;
