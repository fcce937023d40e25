-- The unit's receivable patients: the admissions and visits of hemodialysis
-- patients (a registration not revoked) whose late-charge flag still lets
-- them take late charges. No values. Nine columns: admission number,
-- hospital number, patient name, admission date, discharge date, patient type
-- ('I' or 'O'), billing date (dates 'MM/dd/yyyy'), doctor code and name.
-- Driven by the partial late-charge indexes, so the few such admissions are
-- read without the rest.
WITH a AS (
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
 WHERE EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h
                WHERE h.IDnum = a.Idnum AND COALESCE(h.OPDStatus, '') <> 'R')
 ORDER BY m.LastName, m.FirstName, a.AdmDate DESC;
