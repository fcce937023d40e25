-- Earlier hemodialysis registrations (discharged or revoked), newest first.
-- :p1 patient type ("I" in-patient admissions, anything else out-patient
-- visits), :p2 last-name prefix, :p3 hospital-number prefix, :p4 admission-
-- number prefix (an empty value does not filter; prefixes compare without
-- regard to case and take % and _ literally), :p5 registration date as
-- "mm/dd/yyyy" or empty. Dates come as 'MM/dd/yyyy hh:mm AM' text. OPDStatus
-- is "H" for every row (all are hemodialysis registrations); Class is the
-- room class, "A" for out-patients.
WITH f AS (
    SELECT replace(replace(replace(TRIM(COALESCE(:p2, '')), '\', '\\'), '%', '\%'), '_', '\_') AS lastName,
           replace(replace(replace(TRIM(COALESCE(:p3, '')), '\', '\\'), '%', '\%'), '_', '\_') AS hospNum,
           replace(replace(replace(TRIM(COALESCE(:p4, '')), '\', '\\'), '%', '\%'), '_', '\_') AS idNum,
           CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN NULL
                ELSE substr(TRIM(:p5), 7, 4) || '-' || substr(TRIM(:p5), 1, 2) || '-' || substr(TRIM(:p5), 4, 2)
           END AS onDay,
           CASE WHEN COALESCE(:p1, '') = 'I' THEN 'I' ELSE 'O' END AS kind
),
r AS (
    SELECT h.Hospnum AS HospNum, h.IDnum AS IdNum, h.HemoNum AS HemoNum,
           TRIM(COALESCE(m.LastName, '')) AS LastName,
           TRIM(COALESCE(m.FirstName, '')) AS FirstName,
           TRIM(COALESCE(m.MiddleName, '')) AS MiddleName,
           CASE WHEN UPPER(TRIM(h.IDnum)) LIKE '%B' THEN 'O' ELSE 'I' END AS PatientType,
           COALESCE(h.HemoAdmDate, h.AdmDate) AS AdmDate,
           COALESCE(p.DcrDate, o.DcrDate, h.Dcrdate) AS DcrDate,
           COALESCE(p.BillingDate, o.BillingDate, h.BillingDate) AS BillingDate,
           CASE WHEN p.Idnum IS NULL THEN 'A' ELSE COALESCE(c.RoomClassID, 'A') END AS Class
    FROM HEMODIALYSIS..tbHemoMaster h
    CROSS JOIN f
    LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.Hospnum
    LEFT JOIN PATIENT_DATA..tbPatient p ON p.Idnum = h.IDnum
    LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.Idnum = h.IDnum
    LEFT JOIN BUILD_FILE..tbcoroom c ON c.roomid = p.Roomid
    WHERE h.Dcrdate IS NOT NULL
      AND (CASE WHEN UPPER(TRIM(h.IDnum)) LIKE '%B' THEN 'O' ELSE 'I' END) = f.kind
      AND (f.lastName = '' OR m.LastName LIKE f.lastName || '%' ESCAPE '\')
      AND (f.hospNum = '' OR h.Hospnum LIKE f.hospNum || '%' ESCAPE '\')
      AND (f.idNum = '' OR h.IDnum LIKE f.idNum || '%' ESCAPE '\')
      AND (f.onDay IS NULL OR date(COALESCE(h.HemoAdmDate, h.AdmDate)) = f.onDay)
)
SELECT HospNum AS "Hospital #",
       IdNum AS "Admission #",
       CASE WHEN LastName = '' AND FirstName = '' THEN ''
            ELSE LastName || ', ' || FirstName || CASE WHEN MiddleName <> '' THEN ' ' || MiddleName ELSE '' END
       END AS "Patient Name",
       CASE WHEN AdmDate IS NULL THEN NULL
            ELSE strftime('%m/%d/%Y ', AdmDate) || printf('%02d', (CAST(strftime('%H', AdmDate) AS INTEGER) + 11) % 12 + 1)
                 || strftime(':%M ', AdmDate) || CASE WHEN CAST(strftime('%H', AdmDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END
       END AS "admission date",
       CASE WHEN DcrDate IS NULL THEN NULL
            ELSE strftime('%m/%d/%Y ', DcrDate) || printf('%02d', (CAST(strftime('%H', DcrDate) AS INTEGER) + 11) % 12 + 1)
                 || strftime(':%M ', DcrDate) || CASE WHEN CAST(strftime('%H', DcrDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END
       END AS "Discharged Date",
       CASE WHEN BillingDate IS NULL THEN NULL
            ELSE strftime('%m/%d/%Y ', BillingDate) || printf('%02d', (CAST(strftime('%H', BillingDate) AS INTEGER) + 11) % 12 + 1)
                 || strftime(':%M ', BillingDate) || CASE WHEN CAST(strftime('%H', BillingDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END
       END AS "Billing Date",
       PatientType AS "PatientType",
       HemoNum AS "HemoNum",
       'H' AS "OPDStatus",
       Class AS "Class"
FROM r
ORDER BY DcrDate DESC, IdNum;
