-- The header of a new treatment sheet: the admission (in-patient) or visit
-- (outpatient) of an admission number with its patient. :p1 the admission
-- number. AdmDate as "mm/dd/yyyy"; an outpatient's room is "OPD".
WITH a AS (
    SELECT p.HospNum AS HospNum, p.Idnum AS IdNum, p.Roomid AS RoomID, p.AdmDate AS AdmDate
      FROM PATIENT_DATA..tbPatient p WHERE p.Idnum = :p1
    UNION ALL
    SELECT o.Hospnum, o.Idnum, 'OPD', o.AdmDate
      FROM PATIENT_DATA..tbOutPatient o WHERE o.Idnum = :p1
)
SELECT a.HospNum AS HospNum,
       a.IdNum AS IdNum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
           || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END AS PatientName,
       m.Age AS Age,
       m.Sex AS Sex,
       m.CivilStatus AS CivilStatus,
       a.RoomID AS RoomID,
       strftime('%m/%d/%Y', a.AdmDate) AS AdmDate
  FROM a
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum;
