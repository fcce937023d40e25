-- The pending dialysis requests of the unit's log book for result entry: rows
-- of the unit's revenue 'HD' that are not done ('W') and not cancelled ('R'),
-- one row per request. :p1 the patient type, '0' in-patients (their requests
-- of the day :p3), '1' outpatients (visits admitted on the day :p3); :p2 a
-- last-name prefix (case-blind, % and _ literal, empty lists all); :p3 the day.
-- Columns: hospital number, admission number, request number, patient name,
-- log-book reference number, item description, item code, request date, type.
WITH f AS (
    SELECT replace(replace(replace(COALESCE(:p2, ''), '\', '\\'), '%', '\%'), '_', '\_') || '%' AS lastName
),
r AS MATERIALIZED (
    SELECT p.HospNum AS HospNum, l.Idnum AS IdNum, l.RefNum AS RefNum, l.ItemDescription AS ItemDescription,
           l.ItemID AS ItemID, l.RequestDate AS RequestDate, 'I' AS PatientType,
           l.RevenueID AS RevenueID, l.ExamStatus AS ExamStatus, l.RecordStatus AS RecordStatus
      FROM HEMODIALYSIS..tbHemodialysisLogbook l
      JOIN PATIENT_DATA..tbPatient p ON p.Idnum = l.Idnum
     WHERE :p1 = '0' AND l.RequestDate >= date(:p3) AND l.RequestDate < date(:p3, '+1 day')
    UNION ALL
    SELECT o.Hospnum, l.Idnum, l.RefNum, l.ItemDescription, l.ItemID, l.RequestDate, 'O',
           l.RevenueID, l.ExamStatus, l.RecordStatus
      FROM PATIENT_DATA..tbOutPatient o
      JOIN HEMODIALYSIS..tbHemodialysisLogbook l ON l.Idnum = o.Idnum
     WHERE :p1 = '1' AND o.AdmDate >= date(:p3) AND o.AdmDate < date(:p3, '+1 day')
)
SELECT r.HospNum AS HospNum,
       r.IdNum AS IdNum,
       r.RefNum AS RequestNum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
           || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END AS PatientName,
       r.RefNum AS RefNum,
       r.ItemDescription AS ItemDescription,
       r.ItemID AS ItemID,
       strftime('%m/%d/%Y', r.RequestDate) AS RequestDate,
       r.PatientType AS PatientType
  FROM r
  CROSS JOIN f
  CROSS JOIN PATIENT_DATA..tbMaster m
 WHERE m.HospNum = r.HospNum
   AND +m.LastName LIKE f.lastName ESCAPE '\'
   AND COALESCE(r.RevenueID, '') = 'HD'
   AND COALESCE(r.ExamStatus, '') <> 'W'
   AND COALESCE(r.RecordStatus, '') <> 'R'
 ORDER BY PatientName, r.IdNum, r.RefNum;
