-- The header of a new treatment sheet: the admission (in-patient) or visit
-- (outpatient) of an admission number with its patient. :p1 the admission
-- number. AdmDate as "mm/dd/yyyy"; an outpatient's room is "OPD". CivilStatus is the
-- description of the master's civil-status code (its row of tbCoCivilStatus, else the
-- name of the code's place in the list the master keeps, else empty), as the workbench
-- shows it.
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
       COALESCE((SELECT MAX(TRIM(cs.CivilStatus)) FROM BUILD_FILE..tbCoCivilStatus cs
                  WHERE cs.CivilStatusid = TRIM(m.CivilStatus)),
                CASE TRIM(COALESCE(m.CivilStatus, ''))
                    WHEN '0' THEN 'Child' WHEN '1' THEN 'Single' WHEN '2' THEN 'Married'
                    WHEN '3' THEN 'Widow' WHEN '4' THEN 'Separated' WHEN '5' THEN 'Divorced'
                    ELSE '' END) AS CivilStatus,
       a.RoomID AS RoomID,
       strftime('%m/%d/%Y', a.AdmDate) AS AdmDate
  FROM a
  LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum;
