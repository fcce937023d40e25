-- A registered outpatient visit with its patient's name. :p1 and :p2 are the
-- caller's flags ('0', '1'); :p3 the visit's admission number.
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       o.Idnum AS IdNum, o.Hospnum AS HospNum
  FROM PATIENT_DATA..tbOutPatient o
  JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.Hospnum
 WHERE o.Idnum = :p3;
