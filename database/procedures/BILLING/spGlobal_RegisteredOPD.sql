-- Registered out-patient visits. :p1 '1' current registrations only (not
-- discharged, not revoked), '0' all; :p2 '0' by last name (the text begins the
-- last name), '1' by admission number (exact); :p3 the search text.
-- The first five columns are the admission number, last, first and middle
-- name and the admission date, in this order.
SELECT o.Idnum AS IdNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       o.AdmDate AS AdmDate, o.Hospnum AS HospNum, o.AccountNum AS AccountNum,
       (SELECT MAX(c.Company) FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = o.AccountNum) AS Company,
       o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex, m.BirthDate AS BirthDate, m.Age AS Age,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, NULL AS Town, NULL AS Province,
       m.CivilStatus AS CivilStatus
FROM PATIENT_DATA..tbOutPatient o
JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.Hospnum
WHERE (:p1 <> '1' OR (o.DcrDate IS NULL AND COALESCE(o.OPDStatus, '') <> 'R'))
  AND ((:p2 = '1' AND o.Idnum = :p3)
       OR (:p2 <> '1' AND m.LastName LIKE REPLACE(REPLACE(REPLACE(:p3, '\', '\\'), '%', '\%'), '_', '\_') || '%'
                                       ESCAPE '\'))
ORDER BY m.LastName, m.FirstName, o.AdmDate DESC;
