-- Admissions the unit can register, one row per admission, newest first.
-- :p1 mode: 'I' open in-patient admissions, 'O' open out-patient visits, 'C' open
-- walk-in cash visits (patient type 'W'); 'T' and 'D' the closed hemodialysis
-- registrations of in-patients and out-patients. :p2 last-name prefix, :p3
-- hospital-number prefix, :p4 admission-number prefix; an empty value does not
-- filter. Prefixes compare without regard to case and take % and _ literally.
WITH f AS (
    SELECT replace(replace(replace(TRIM(COALESCE(:p2, '')), '\', '\\'), '%', '\%'), '_', '\_') AS lastName,
           replace(replace(replace(TRIM(COALESCE(:p3, '')), '\', '\\'), '%', '\%'), '_', '\_') AS hospNum,
           replace(replace(replace(TRIM(COALESCE(:p4, '')), '\', '\\'), '%', '\%'), '_', '\_') AS idNum
),
-- One branch per mode, its mode test standing alone, so that SQLite decides it
-- before reading and runs only the branch asked for, on its index.
a AS (
    SELECT p.HospNum AS HospNum, p.Idnum AS IdNum, p.AdmDate AS AdmDate, p.BillingDate AS BillingDate
    FROM PATIENT_DATA..tbPatient p
    WHERE :p1 = 'I' AND p.DcrDate IS NULL AND COALESCE(p.Recordstatus, '') <> 'R'
    UNION ALL
    SELECT o.Hospnum, o.Idnum, o.AdmDate, o.BillingDate
    FROM PATIENT_DATA..tbOutPatient o
    WHERE :p1 = 'O' AND o.DcrDate IS NULL AND COALESCE(o.PatientType, '') <> 'W' AND COALESCE(o.OPDStatus, '') <> 'R'
    UNION ALL
    SELECT c.Hospnum, c.Idnum, c.AdmDate, c.BillingDate
    FROM PATIENT_DATA..tbOutPatient c
    WHERE :p1 = 'C' AND c.DcrDate IS NULL AND c.PatientType = 'W' AND COALESCE(c.OPDStatus, '') <> 'R'
    UNION ALL
    SELECT h.Hospnum, h.IDnum, COALESCE(h.HemoAdmDate, h.AdmDate), h.BillingDate
    FROM HEMODIALYSIS..tbHemoMaster h
    WHERE :p1 = 'T' AND h.Dcrdate IS NOT NULL AND UPPER(h.IDnum) NOT LIKE '%B'
    UNION ALL
    SELECT d.Hospnum, d.IDnum, COALESCE(d.HemoAdmDate, d.AdmDate), d.BillingDate
    FROM HEMODIALYSIS..tbHemoMaster d
    WHERE :p1 = 'D' AND d.Dcrdate IS NOT NULL AND UPPER(d.IDnum) LIKE '%B'
)
SELECT a.HospNum AS "Hospital #",
       a.IdNum AS "Admission #",
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, '')) || ' ' || TRIM(COALESCE(m.MiddleName, '')) AS "Patient Name",
       a.AdmDate AS "admission date",
       a.BillingDate AS "Billing Date"
FROM a
CROSS JOIN f
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum
WHERE (f.lastName = '' OR m.LastName LIKE f.lastName || '%' ESCAPE '\')
  AND (f.hospNum = '' OR a.HospNum LIKE f.hospNum || '%' ESCAPE '\')
  AND (f.idNum = '' OR a.IdNum LIKE f.idNum || '%' ESCAPE '\')
ORDER BY a.AdmDate DESC, a.IdNum;
