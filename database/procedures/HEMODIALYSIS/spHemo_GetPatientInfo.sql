-- The person, admission and hemodialysis registration of one admission for the
-- registration window. :p1 patient type ('I' in-patient, else out-patient),
-- :p2 hospital number, :p3 admission number. The registration is the open one
-- of the admission, else its newest. CivilStatus comes as text ("WIDOW/ER" for
-- the widowed), Account as "PERSONAL" for the patient's own account, Address
-- as the town and province of the zip code. Besides the named columns it
-- returns the stored PWD card expiry (PWDIDExpiration) and claimant flag.
WITH h AS (
    SELECT * FROM HEMODIALYSIS..tbHemoMaster
    WHERE IDnum = :p3
    ORDER BY CASE WHEN COALESCE(OPDStatus, '') = 'R' THEN 1 ELSE 0 END, AdmDate DESC
    LIMIT 1
),
adm AS (
    SELECT CASE WHEN :p1 = 'I' THEN (SELECT AccountNum FROM PATIENT_DATA..tbPatient WHERE Idnum = :p3)
                ELSE (SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE Idnum = :p3) END AS AccountNum
),
acc AS (
    SELECT COALESCE((SELECT AccountNum FROM h), (SELECT AccountNum FROM adm), :p2) AS AccountNum
)
SELECT TRIM(COALESCE(m.LastName, '')) AS LastName,
       TRIM(COALESCE(m.FirstName, '')) AS FirstName,
       TRIM(COALESCE(m.MiddleName, '')) AS MiddleName,
       m.Sex AS Sex,
       CASE TRIM(COALESCE(m.CivilStatus, ''))
           WHEN '0' THEN 'CHILD' WHEN '1' THEN 'SINGLE' WHEN '2' THEN 'MARRIED' WHEN '3' THEN 'WIDOW/ER'
           WHEN '4' THEN 'SEPARATED' WHEN '5' THEN 'DIVORCED' ELSE m.CivilStatus END AS CivilStatus,
       m.BirthDate AS BirthDate,
       m.Age AS Age,
       m2.Birthplace AS BirthPlace,
       m.HouseStreet AS HouseStreet,
       m.Barangay AS Barangay,
       m.Occupation AS Occupation,
       m2.Nationalityid AS NationalityID,
       n.Nationality AS Nationality,
       m.Email AS Email,
       m.Cellnum AS CellNum,
       m.Telnum AS TelNum,
       m2.Religionid AS ReligionID,
       r.Religion AS Religion,
       CASE WHEN COALESCE(acc.AccountNum, '') = '' OR acc.AccountNum = :p2 THEN 'PERSONAL'
            ELSE COALESCE(c.Company, acc.AccountNum) END AS Account,
       CASE WHEN COALESCE(acc.AccountNum, '') = '' THEN :p2 ELSE acc.AccountNum END AS AccountNum,
       m.ZipCode AS ZipCode,
       CASE WHEN z.ZipCode IS NULL THEN NULL ELSE TRIM(COALESCE(z.Town, '')) || ', ' || COALESCE(z.Province, '') END AS Address,
       (SELECT HemoAdmDate FROM h) AS HemoAdmDate,
       o.OPDStatus AS OPDStatus,
       COALESCE((SELECT PWDID FROM h), m.PWDID) AS pwdid,
       (SELECT PWDIDExpiration FROM h) AS PWDIDExpiration,
       (SELECT Claimant FROM h) AS Claimant,
       COALESCE((SELECT DoctorID FROM h), p.AttendingDr1) AS attendingdr1,
       COALESCE(o.DoctorID1, (SELECT DoctorID FROM h)) AS DoctorID1,
       (SELECT ChiefComplaints FROM h) AS ChiefComplaint,
       COALESCE((SELECT ChiefComplaints FROM h), oh.chiefcomplaints) AS ChiefComplaints,
       CASE WHEN d.DoctorID IS NULL THEN NULL
            ELSE 'DR. ' || COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '') || ' ' || COALESCE(d.MiddleName, '') END AS DoctorName,
       (SELECT MedicareID FROM h) AS MedicareID,
       (SELECT MedType FROM h) AS MedType,
       (SELECT MedTypeDesc FROM h) AS MedTypeDesc
FROM PATIENT_DATA..tbMaster m
CROSS JOIN acc
LEFT JOIN PATIENT_DATA..tbMaster2 m2 ON m2.Hospnum = m.HospNum
LEFT JOIN BUILD_FILE..tbCoNationality n ON n.NationalityID = m2.Nationalityid
LEFT JOIN BUILD_FILE..tbCoReligion r ON r.ReligionID = m2.Religionid
LEFT JOIN BUILD_FILE..tbCoAddress z ON z.ZipCode = m.ZipCode
LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = acc.AccountNum
LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.Idnum = :p3 AND :p1 <> 'I'
LEFT JOIN PATIENT_DATA..tbPatient p ON p.Idnum = :p3 AND :p1 = 'I'
LEFT JOIN PATIENT_DATA..tbOutPatientHistory oh ON oh.idnum = :p3
LEFT JOIN BUILD_FILE..tbCoDoctor d
       ON d.DoctorID = CASE WHEN :p1 = 'I' THEN COALESCE((SELECT DoctorID FROM h), p.AttendingDr1)
                            ELSE COALESCE(o.DoctorID1, (SELECT DoctorID FROM h)) END
WHERE m.HospNum = :p2
LIMIT 1;
