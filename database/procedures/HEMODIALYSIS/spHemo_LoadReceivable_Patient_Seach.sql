-- The receivable patients (as spHemo_LoadReceivable_Patient) whose last name
-- begins with :p1, the search text as typed (case-blind; % and _ are plain
-- letters). The same nine columns.
WITH pattern AS (
    SELECT REPLACE(REPLACE(REPLACE(COALESCE(:p1, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS p
), a AS (
    SELECT p.Idnum AS Idnum, p.HospNum AS HospNum, p.AdmDate AS AdmDate, p.DcrDate AS DcrDate,
           p.BillingDate AS BillingDate, p.AttendingDr1 AS DoctorID, 'I' AS PatientType
      FROM PATIENT_DATA..tbPatient p WHERE p.Latecharges <> 0
    UNION ALL
    SELECT o.Idnum, o.Hospnum, o.AdmDate, o.DcrDate, o.BillingDate, o.DoctorID1, 'O'
      FROM PATIENT_DATA..tbOutPatient o WHERE o.Latecharges <> 0
)
SELECT a.Idnum AS IdNum,
       a.HospNum AS HospNum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
           || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END AS PatientName,
       strftime('%m/%d/%Y', a.AdmDate) AS AdmDate,
       strftime('%m/%d/%Y', a.DcrDate) AS DcrDate,
       a.PatientType AS PatientType,
       strftime('%m/%d/%Y', a.BillingDate) AS BillingDate,
       a.DoctorID AS DoctorID,
       CASE WHEN d.DoctorID IS NULL THEN NULL
            ELSE TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, '')) END AS DoctorName
  FROM a
  CROSS JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum
  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = a.DoctorID
 WHERE m.LastName LIKE (SELECT p FROM pattern) ESCAPE '\'
   AND EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h
                WHERE h.IDnum = a.Idnum AND COALESCE(h.OPDStatus, '') <> 'R')
 ORDER BY m.LastName, m.FirstName, a.AdmDate DESC;
