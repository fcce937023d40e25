-- The cash information of the walk-in cash patient :p1 (hospital number).
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.Age AS Age, m.Sex AS Sex,
       m.CivilStatus AS CivilStatusid
FROM PATIENT_DATA..tbMaster m
WHERE m.HospNum = :p1;
