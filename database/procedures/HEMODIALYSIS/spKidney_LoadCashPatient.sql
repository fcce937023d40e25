-- The cash patient of a hospital number (:p1) and request number (:p2): the
-- first live exam row of the request with the patient master's names, sex,
-- civil status and age. Doctor is the doctor's code of the row. No row when the
-- request has no live exam.
SELECT m.LastName AS LastName,
       m.FirstName AS FirstName,
       m.MiddleName AS MiddleName,
       m.Sex AS Sex,
       COALESCE(s.CivilStatus, m.CivilStatus) AS CivilStatus,
       m.Age AS Age,
       c.HospNum AS HospNum,
       c.IdNum AS IdNum,
       c.RoomID AS Room,
       c.DoctorID AS Doctor,
       c.TransDate AS TransDate
FROM HEMODIALYSIS..tbHemoCashPatient c
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = c.HospNum
LEFT JOIN BUILD_FILE..tbCoCivilStatus s ON s.CivilStatusid = m.CivilStatus
WHERE c.HospNum = :p1 AND c.RequestNum = :p2 AND COALESCE(c.RecordStatus, '') <> 'R'
ORDER BY c.TransDate, c.rowid
LIMIT 1;
