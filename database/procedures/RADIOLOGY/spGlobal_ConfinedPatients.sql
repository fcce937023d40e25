-- A confined (in-patient) admission with its patient's name. :p1 and :p2 are
-- the caller's flags ('0', '1'); :p3 the admission number.
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       p.Idnum AS IdNum, p.HospNum AS HospNum
  FROM PATIENT_DATA..tbPatient p
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
 WHERE p.Idnum = :p3;
