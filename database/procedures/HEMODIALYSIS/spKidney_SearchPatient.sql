-- The unit's admissions of one patient type for the receivable entry.
-- :p1 'I' in-patient admissions, 'O' outpatient visits; :p2 the search text,
-- which begins the last name or the admission number. Six columns: hospital
-- number, admission number, patient name, admission date, charging status
-- ('OPEN' while the admission takes late charges, else 'CLOSED'), discharge date.
WITH a AS (
    SELECT p.Idnum AS Idnum, p.HospNum AS HospNum, p.AdmDate AS AdmDate, p.DcrDate AS DcrDate,
           p.Latecharges AS Latecharges
      FROM PATIENT_DATA..tbPatient p WHERE :p1 = 'I'
    UNION ALL
    SELECT o.Idnum, o.Hospnum, o.AdmDate, o.DcrDate, o.Latecharges
      FROM PATIENT_DATA..tbOutPatient o WHERE :p1 = 'O'
), pattern AS (
    SELECT REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS p
)
SELECT a.HospNum AS HospNum,
       a.Idnum AS IdNum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
           || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END AS PatientName,
       strftime('%m/%d/%Y', a.AdmDate) AS AdmDate,
       CASE WHEN COALESCE(a.Latecharges, 0) <> 0 THEN 'OPEN' ELSE 'CLOSED' END AS ChargingStatus,
       strftime('%m/%d/%Y', a.DcrDate) AS DcrDate
  FROM a
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum
 WHERE EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h WHERE h.IDnum = a.Idnum)
   AND (m.LastName LIKE (SELECT p FROM pattern) ESCAPE '\' OR a.Idnum LIKE (SELECT p FROM pattern) ESCAPE '\')
 ORDER BY m.LastName, m.FirstName, a.AdmDate DESC;
