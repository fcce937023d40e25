-- One walk-in patient's personal data. :p1 hospital number.
SELECT m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       m.BirthDate AS BirthDate, m.Age AS Age, m.Sex AS Sex, COALESCE(m.CivilStatus, '') AS CivilStatusid,
       m.HouseStreet AS Address1, m.Barangay AS Address2,
       CASE WHEN z.ZipCode IS NULL THEN '' ELSE TRIM(COALESCE(z.Town, '')) || ', ' || COALESCE(z.Province, '') END AS Address3,
       m.ZipCode AS ZipCode
FROM PATIENT_DATA..tbMaster m
LEFT JOIN BUILD_FILE..tbCoAddress z ON z.ZipCode = m.ZipCode
WHERE m.HospNum = :p1;
