-- The unit's admissions of one patient type for the receivable entry.
-- :p1 'I' in-patient admissions, 'O' outpatient visits; :p2 the search text,
-- which begins the last name or the admission number (case-blind; its %, _ and
-- \ are plain letters). Six columns: hospital number, admission number, patient
-- name, admission date, charging status ('OPEN' while the admission takes late
-- charges, else 'CLOSED'), discharge date.
-- A name is looked up in the master's name index (CROSS JOIN keeps the master
-- first) and a number in the admissions' number index. Each branch has aliases of
-- its own, so that each LIKE keeps its index, and writes the pattern out (an
-- expression of :p2 is worked out once; a subquery would be run for every row).
-- An empty text matches every admission: the number branches give them alone.
WITH a AS (
    SELECT pn.Idnum AS Idnum, pn.HospNum AS HospNum, pn.AdmDate AS AdmDate, pn.DcrDate AS DcrDate,
           pn.Latecharges AS Latecharges
      FROM PATIENT_DATA..tbMaster mp CROSS JOIN PATIENT_DATA..tbPatient pn ON pn.HospNum = mp.HospNum
     WHERE :p1 = 'I' AND COALESCE(:p2, '') <> '' AND mp.LastName
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h1 WHERE h1.IDnum = pn.Idnum)
    UNION
    SELECT pi.Idnum, pi.HospNum, pi.AdmDate, pi.DcrDate, pi.Latecharges
      FROM PATIENT_DATA..tbPatient pi
     WHERE :p1 = 'I' AND pi.Idnum
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h2 WHERE h2.IDnum = pi.Idnum)
    UNION
    SELECT orn.Idnum, orn.Hospnum, orn.AdmDate, orn.DcrDate, orn.Latecharges
      FROM PATIENT_DATA..tbMaster mo CROSS JOIN PATIENT_DATA..tbOutPatient orn ON orn.Hospnum = mo.HospNum
     WHERE :p1 = 'O' AND COALESCE(:p2, '') <> '' AND mo.LastName
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h3 WHERE h3.IDnum = orn.Idnum)
    UNION
    SELECT oi.Idnum, oi.Hospnum, oi.AdmDate, oi.DcrDate, oi.Latecharges
      FROM PATIENT_DATA..tbOutPatient oi
     WHERE :p1 = 'O' AND oi.Idnum
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h4 WHERE h4.IDnum = oi.Idnum)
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
 ORDER BY m.LastName, m.FirstName, a.AdmDate DESC;
