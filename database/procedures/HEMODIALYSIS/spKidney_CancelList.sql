-- The requests that still have live charges, for cancellation: request
-- number, date, patient, admission and department, newest first.
-- :p1 the search kind (the search choice's position: "0" request number,
-- "1" patient's last name, "2" admission number), :p2 the text its field
-- starts with, matched as typed (a typed % or _ matches itself).
SELECT r.RequestNum AS RequestNum, r.RequestDate AS RequestDate,
    TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''))
        AS PatientName,
    r.IdNum AS IdNum, r.RevenueID AS RevenueID
FROM (SELECT c.RequestNum, MIN(c.TransDate) AS RequestDate, MAX(c.IdNum) AS IdNum, MAX(c.HospNum) AS HospNum,
          MIN(c.RevenueID) AS RevenueID
      FROM HEMODIALYSIS..tbHemoCharging c
      WHERE COALESCE(c.RequestNum, '') <> '' AND COALESCE(c.Status, '') <> 'C' AND c.CancelledBy IS NULL
      GROUP BY c.RequestNum) r
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = r.HospNum
CROSS JOIN (SELECT replace(replace(replace(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%'
                AS pattern) p
WHERE (:p1 = '0' AND r.RequestNum LIKE p.pattern ESCAPE '\')
   OR (:p1 = '1' AND m.LastName LIKE p.pattern ESCAPE '\')
   OR (:p1 = '2' AND r.IdNum LIKE p.pattern ESCAPE '\')
ORDER BY r.RequestDate DESC, r.RequestNum;
