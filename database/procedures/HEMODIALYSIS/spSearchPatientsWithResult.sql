-- The patients that have stored treatment sheets, for result inquiry: their
-- hospital number and name, where the last name or the hospital number starts
-- with :p1 (case-blind, % and _ literal; empty lists all).
SELECT m.HospNum AS HospNum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
           || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END AS PatientName
  FROM (SELECT m1.HospNum AS HospNum FROM PATIENT_DATA..tbMaster m1
         WHERE m1.LastName LIKE replace(replace(replace(COALESCE(:p1, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
        UNION
        SELECT m2.HospNum FROM PATIENT_DATA..tbMaster m2
         WHERE m2.HospNum LIKE replace(replace(replace(COALESCE(:p1, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\') k
  CROSS JOIN PATIENT_DATA..tbMaster m
 WHERE m.HospNum = k.HospNum
   AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoTreatmentSheet s WHERE s.HospNum = m.HospNum)
 ORDER BY PatientName, m.HospNum;
