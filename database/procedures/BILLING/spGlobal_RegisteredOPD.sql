-- Registered out-patient visits. :p1 '1' current registrations only (not
-- discharged, not revoked), '0' all; :p2 '0' by last name (the text begins the
-- last name), '1' by admission number (exact); :p3 the search text.
-- The first five columns are the admission number, last, first and middle
-- name and the admission date, in this order.
-- The visits asked for, found by the admission number or, on the name index, by the
-- last name: one branch per way, its test standing alone.
WITH k AS MATERIALIZED (
    SELECT a.Idnum AS Idnum FROM PATIENT_DATA..tbOutPatient a WHERE :p2 = '1' AND a.Idnum = :p3
    UNION ALL
    SELECT b.Idnum
    FROM PATIENT_DATA..tbMaster n
    JOIN PATIENT_DATA..tbOutPatient b ON b.Hospnum = n.HospNum
    WHERE :p2 <> '1' AND n.LastName LIKE REPLACE(REPLACE(REPLACE(:p3, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
)
SELECT o.Idnum AS IdNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       o.AdmDate AS AdmDate, o.Hospnum AS HospNum, o.AccountNum AS AccountNum,
       (SELECT MAX(c.Company) FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = o.AccountNum) AS Company,
       o.DcrDate AS DcrDate, o.BillingDate AS BillingDate, m.Sex AS Sex, m.BirthDate AS BirthDate, m.Age AS Age,
       m.HouseStreet AS HouseStreet, m.Barangay AS Barangay, NULL AS Town, NULL AS Province,
       m.CivilStatus AS CivilStatus
FROM k
JOIN PATIENT_DATA..tbOutPatient o ON o.Idnum = k.Idnum
JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.Hospnum
WHERE (:p1 <> '1' OR (o.DcrDate IS NULL AND COALESCE(o.OPDStatus, '') <> 'R'))
ORDER BY m.LastName, m.FirstName, o.AdmDate DESC;
