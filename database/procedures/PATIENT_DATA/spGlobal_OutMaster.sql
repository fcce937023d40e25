-- The particulars of a cash patient (:p1 'C') by the number :p2: the visit of
-- that admission number, or the walk-in person of that hospital number with
-- the latest visit, with its doctor and the account's company.
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, m.CivilStatus AS CivilStatus,
       m.Sex AS Sex, m.BirthDate AS BirthDate, m.Age AS Age, m.HouseStreet AS HouseStreet, m.Barangay AS Barangay,
       a.Town AS Town, a.Province AS Province, o.Idnum AS IdNum, m.HospNum AS HospNum,
       CASE WHEN o.Idnum IS NULL THEN NULL ELSE 'OPD' END AS RoomID, o.AdmDate AS AdmDate, o.DoctorID1 AS DoctorID,
       d.FirstName AS DRFirstName, d.LastName AS DRLastName,
       CASE WHEN o.AccountNum IS NULL OR o.AccountNum = m.HospNum THEN NULL ELSE o.AccountNum END AS AccountNum,
       (SELECT MAX(c.Company) FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = o.AccountNum) AS Company
FROM PATIENT_DATA..tbMaster m
LEFT JOIN PATIENT_DATA..tbOutPatient o
       ON o.Hospnum = m.HospNum
      AND o.Idnum = COALESCE((SELECT v.Idnum FROM PATIENT_DATA..tbOutPatient v WHERE v.Idnum = :p2),
                             (SELECT v.Idnum FROM PATIENT_DATA..tbOutPatient v WHERE v.Hospnum = :p2
                              ORDER BY v.AdmDate DESC LIMIT 1))
LEFT JOIN BUILD_FILE..tbCoAddress a ON a.ZipCode = m.ZipCode
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.DoctorID1
WHERE :p1 = 'C'
  AND m.HospNum = COALESCE((SELECT v.Hospnum FROM PATIENT_DATA..tbOutPatient v WHERE v.Idnum = :p2), :p2);
