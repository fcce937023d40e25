-- Whether an admission (or visit) is under cash basis for a department: one
-- row with the department's name (of the Other Departments list) and CashBasis 1 when billing has placed it
-- so, 0 otherwise; no row when the department or the admission is unknown.
-- :p1 admission number, :p2 department code.
SELECT r.ItemName AS Department, COALESCE(c.CashBasis, 0) AS CashBasis
FROM STATION..tbNurseOtherExams r
LEFT JOIN STATION..tbNurseCashBasis c ON c.IdNum = :p1 AND c.RevenueID = r.RevenueID
WHERE r.RevenueID = :p2
  AND (EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient p WHERE p.Idnum = :p1)
       OR EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient o WHERE o.Idnum = :p1));
