-- The unit's admissions of one patient type for the receivable entry.
-- :p1 'I' in-patient admissions, 'O' outpatient visits; :p2 the search text,
-- which begins the last name or the admission number (case-blind; its %, _ and
-- \ are plain letters). Six columns: hospital number, admission number, patient
-- name, admission date, charging status ('OPEN' while the admission takes late
-- charges, else 'CLOSED'), discharge date.
-- A name is looked up in the master's name index (CROSS JOIN keeps the master
-- first), which also holds the names shown, and a number in the admissions'
-- number index. Each branch has aliases of its own, so that each LIKE keeps its
-- index, and writes the pattern out (an expression of :p2 is worked out once; a
-- subquery would be run for every row). A number branch leaves out what the name
-- branch of its type finds, so that the branches need no duplicate removal. The
-- unit's admissions are looked up as an IN list in the unit's admission number
-- index (the + keeps that test from driving the join).
-- An empty text matches every admission: the number branches give them alone.
WITH a AS (
    SELECT pn.Idnum AS Idnum, pn.HospNum AS HospNum, pn.AdmDate AS AdmDate, pn.DcrDate AS DcrDate,
           pn.Latecharges AS Latecharges, mp.LastName AS LastName, mp.FirstName AS FirstName,
           mp.MiddleName AS MiddleName
      FROM PATIENT_DATA..tbMaster mp CROSS JOIN PATIENT_DATA..tbPatient pn ON pn.HospNum = mp.HospNum
     WHERE :p1 = 'I' AND COALESCE(:p2, '') <> '' AND mp.LastName
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND +pn.Idnum IN (SELECT h1.IDnum FROM HEMODIALYSIS..tbHemoMaster h1)
    UNION ALL
    SELECT pi.Idnum, pi.HospNum, pi.AdmDate, pi.DcrDate, pi.Latecharges, mi.LastName, mi.FirstName, mi.MiddleName
      FROM PATIENT_DATA..tbPatient pi CROSS JOIN PATIENT_DATA..tbMaster mi ON mi.HospNum = pi.HospNum
     WHERE :p1 = 'I' AND pi.Idnum
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND +pi.Idnum IN (SELECT h2.IDnum FROM HEMODIALYSIS..tbHemoMaster h2)
       AND NOT (COALESCE(:p2, '') <> '' AND COALESCE(mi.LastName
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\', 0))
    UNION ALL
    SELECT orn.Idnum, orn.Hospnum, orn.AdmDate, orn.DcrDate, orn.Latecharges, mo.LastName, mo.FirstName,
           mo.MiddleName
      FROM PATIENT_DATA..tbMaster mo CROSS JOIN PATIENT_DATA..tbOutPatient orn ON orn.Hospnum = mo.HospNum
     WHERE :p1 = 'O' AND COALESCE(:p2, '') <> '' AND mo.LastName
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND +orn.Idnum IN (SELECT h3.IDnum FROM HEMODIALYSIS..tbHemoMaster h3)
    UNION ALL
    SELECT oi.Idnum, oi.Hospnum, oi.AdmDate, oi.DcrDate, oi.Latecharges, mn.LastName, mn.FirstName, mn.MiddleName
      FROM PATIENT_DATA..tbOutPatient oi CROSS JOIN PATIENT_DATA..tbMaster mn ON mn.HospNum = oi.Hospnum
     WHERE :p1 = 'O' AND oi.Idnum
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       AND +oi.Idnum IN (SELECT h4.IDnum FROM HEMODIALYSIS..tbHemoMaster h4)
       AND NOT (COALESCE(:p2, '') <> '' AND COALESCE(mn.LastName
           LIKE REPLACE(REPLACE(REPLACE(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\', 0))
)
SELECT a.HospNum AS HospNum,
       a.Idnum AS IdNum,
       TRIM(COALESCE(a.LastName, '')) || ', ' || TRIM(COALESCE(a.FirstName, ''))
           || COALESCE(' ' || NULLIF(TRIM(a.MiddleName), ''), '') AS PatientName,
       strftime('%m/%d/%Y', a.AdmDate) AS AdmDate,
       CASE WHEN COALESCE(a.Latecharges, 0) <> 0 THEN 'OPEN' ELSE 'CLOSED' END AS ChargingStatus,
       strftime('%m/%d/%Y', a.DcrDate) AS DcrDate
  FROM a
 ORDER BY a.LastName, a.FirstName, a.AdmDate DESC;
