-- The personal data of one person by hospital (card) number. :p1 hospital number.
SELECT TRIM(COALESCE(m.LastName, '')) AS LastName,
       TRIM(COALESCE(m.FirstName, '')) AS FirstName,
       TRIM(COALESCE(m.MiddleName, '')) AS MiddleName,
       m.Sex AS Sex,
       CASE TRIM(COALESCE(m.CivilStatus, ''))
           WHEN '0' THEN 'CHILD' WHEN '1' THEN 'SINGLE' WHEN '2' THEN 'MARRIED' WHEN '3' THEN 'WIDOW/ER'
           WHEN '4' THEN 'SEPARATED' WHEN '5' THEN 'DIVORCED' ELSE m.CivilStatus END AS CivilStatus,
       m.BirthDate AS BirthDate, m.Age AS Age, m2.Birthplace AS BirthPlace, m.HouseStreet AS HouseStreet,
       m.Barangay AS Barangay, m.Occupation AS Occupation, m2.Nationalityid AS NationalityID,
       n.Nationality AS Nationality, m.Email AS Email, m.Cellnum AS CellNum, m.Telnum AS TelNum,
       m2.Religionid AS ReligionID, r.Religion AS Religion, 'PERSONAL' AS Account, m.ZipCode AS ZipCode,
       CASE WHEN z.ZipCode IS NULL THEN NULL ELSE TRIM(COALESCE(z.Town, '')) || ', ' || COALESCE(z.Province, '') END AS Address
FROM PATIENT_DATA..tbMaster m
LEFT JOIN PATIENT_DATA..tbMaster2 m2 ON m2.Hospnum = m.HospNum
LEFT JOIN BUILD_FILE..tbCoNationality n ON n.NationalityID = m2.Nationalityid
LEFT JOIN BUILD_FILE..tbCoReligion r ON r.ReligionID = m2.Religionid
LEFT JOIN BUILD_FILE..tbCoAddress z ON z.ZipCode = m.ZipCode
WHERE m.HospNum = :p1;
