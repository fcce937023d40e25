-- The unit's current hemodialysis patients: open registrations (no discharge
-- date) that are not revoked (record status 'R'), one row per registration.
-- :p1 last-name prefix, :p2 hospital-number prefix, :p3 admission-number prefix;
-- an empty value does not filter. Prefixes compare without regard to case and
-- take % and _ literally. Dates come as 'MM/dd/yyyy hh:mm AM' text, Null kept.
-- The query is driven by the open registrations (index on Dcrdate) and reaches
-- the patient master and the admissions by their unique numbers.
WITH f AS (
    SELECT replace(replace(replace(TRIM(COALESCE(:p1, '')), '\', '\\'), '%', '\%'), '_', '\_') AS lastName,
           replace(replace(replace(TRIM(COALESCE(:p2, '')), '\', '\\'), '%', '\%'), '_', '\_') AS hospNum,
           replace(replace(replace(TRIM(COALESCE(:p3, '')), '\', '\\'), '%', '\%'), '_', '\_') AS idNum
),
r AS (
    SELECT h.Hospnum AS HospNum,
           h.IDnum AS IdNum,
           h.OPDStatus AS Status,
           m.HospNum AS MasterHospNum,
           TRIM(COALESCE(m.LastName, '')) AS LastName,
           TRIM(COALESCE(m.FirstName, '')) AS FirstName,
           TRIM(COALESCE(m.MiddleName, '')) AS MiddleName,
           m.PWDID AS PwdId,
           CASE WHEN UPPER(TRIM(h.IDnum)) LIKE '%B' THEN 'O' ELSE 'I' END AS PatientType,
           COALESCE(p.AdmDate, o.AdmDate, h.HemoAdmDate, h.AdmDate) AS AdmDate,
           COALESCE(p.DcrDate, o.DcrDate) AS DcrDate,
           COALESCE(p.BillingDate, o.BillingDate, h.BillingDate) AS BillingDate
    FROM HEMODIALYSIS..tbHemoMaster h
    CROSS JOIN f
    LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.Hospnum
    LEFT JOIN PATIENT_DATA..tbPatient p ON p.Idnum = h.IDnum
    LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.Idnum = h.IDnum
    WHERE h.Dcrdate IS NULL
      AND COALESCE(h.OPDStatus, '') <> 'R'
      AND COALESCE(p.Recordstatus, '') <> 'R'
      AND COALESCE(o.OPDStatus, '') <> 'R'
      AND (f.lastName = '' OR m.LastName LIKE f.lastName || '%' ESCAPE '\')
      AND (f.hospNum = '' OR h.Hospnum LIKE f.hospNum || '%' ESCAPE '\')
      AND (f.idNum = '' OR h.IDnum LIKE f.idNum || '%' ESCAPE '\')
)
SELECT HospNum AS "Hospital #",
       IdNum AS "Admission #",
       CASE
           WHEN MasterHospNum IS NULL THEN ''
           ELSE LastName || ', ' || FirstName
                || CASE WHEN MiddleName <> '' THEN ' ' || UPPER(substr(MiddleName, 1, 1)) || '.' ELSE '' END
       END AS "Patient Name",
       CASE
           WHEN AdmDate IS NULL THEN NULL
           WHEN strftime('%H', AdmDate) IS NULL THEN CAST(AdmDate AS TEXT)
           ELSE strftime('%m/%d/%Y ', AdmDate) || printf('%02d', (CAST(strftime('%H', AdmDate) AS INTEGER) + 11) % 12 + 1) || strftime(':%M ', AdmDate)
                || CASE WHEN CAST(strftime('%H', AdmDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END
       END AS "admission date",
       CASE
           WHEN DcrDate IS NULL THEN NULL
           WHEN strftime('%H', DcrDate) IS NULL THEN CAST(DcrDate AS TEXT)
           ELSE strftime('%m/%d/%Y ', DcrDate) || printf('%02d', (CAST(strftime('%H', DcrDate) AS INTEGER) + 11) % 12 + 1) || strftime(':%M ', DcrDate)
                || CASE WHEN CAST(strftime('%H', DcrDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END
       END AS "Discharged Date",
       CASE
           WHEN BillingDate IS NULL THEN NULL
           WHEN strftime('%H', BillingDate) IS NULL THEN CAST(BillingDate AS TEXT)
           ELSE strftime('%m/%d/%Y ', BillingDate) || printf('%02d', (CAST(strftime('%H', BillingDate) AS INTEGER) + 11) % 12 + 1) || strftime(':%M ', BillingDate)
                || CASE WHEN CAST(strftime('%H', BillingDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END
       END AS "Billing Date",
       PatientType AS "Patient Type",
       Status AS "Status",
       PwdId AS "pwdid"
FROM r
ORDER BY LastName, FirstName, MiddleName, IdNum;
