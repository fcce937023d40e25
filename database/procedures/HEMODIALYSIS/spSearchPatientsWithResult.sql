-- The patients that have stored treatment sheets, for result inquiry: their
-- hospital number and name, where the last name or the hospital number starts
-- with :p1 (case-blind, % and _ literal; empty lists all).
WITH f AS (
    SELECT replace(replace(replace(COALESCE(:p1, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS prefix
)
SELECT m.HospNum AS HospNum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
           || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END AS PatientName
  FROM PATIENT_DATA..tbMaster m
  CROSS JOIN f
 WHERE (m.LastName LIKE f.prefix ESCAPE '\' OR m.HospNum LIKE f.prefix ESCAPE '\')
   AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoTreatmentSheet s WHERE s.HospNum = m.HospNum)
 ORDER BY PatientName, m.HospNum;
