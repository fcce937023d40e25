-- The personal details of one person for the master search's hand-over.
-- :p1 hospital number. CivilStatusName is the registration list's entry
-- ("WIDOW/ER" for the widowed).
SELECT m.BirthDate AS BirthDate, m2.Birthplace AS BirthPlace,
       CASE WHEN z.ZipCode IS NULL THEN '' ELSE TRIM(COALESCE(z.Town, '')) || ', ' || COALESCE(z.Province, '') END AS Town,
       m.ZipCode AS ZipCode,
       CASE TRIM(COALESCE(m.CivilStatus, ''))
           WHEN '0' THEN 'Child' WHEN '1' THEN 'Single' WHEN '2' THEN 'Married' WHEN '3' THEN 'WIDOW/ER'
           WHEN '4' THEN 'Separated' WHEN '5' THEN 'Divorced' ELSE '' END AS CivilStatusName,
       m.CivilStatus AS CivilStatus, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
       m.Occupation AS Occupation, m2.Nationalityid AS NationalityID, n.Nationality AS NationalityName,
       m2.Religionid AS ReligionID, r.Religion AS ReligionName, m.PWDID AS pwdid
FROM PATIENT_DATA..tbMaster m
LEFT JOIN PATIENT_DATA..tbMaster2 m2 ON m2.Hospnum = m.HospNum
LEFT JOIN BUILD_FILE..tbCoNationality n ON n.NationalityID = m2.Nationalityid
LEFT JOIN BUILD_FILE..tbCoReligion r ON r.ReligionID = m2.Religionid
LEFT JOIN BUILD_FILE..tbCoAddress z ON z.ZipCode = m.ZipCode
WHERE m.HospNum = :p1;
