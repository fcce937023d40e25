-- The stored treatment sheets of a patient, newest first. :p1 the text of the
-- clicked cell of the inquiry list: the patient's hospital number or name as
-- that list shows it. Columns: hospital number, admission number, admission
-- date ("mm/dd/yyyy" as stored on the sheet), transaction number.
SELECT s.HospNum AS HospNum,
       s.IdNum AS IdNum,
       s.AdmDate AS AdmDate,
       s.RequestNum AS RequestNum
  FROM HEMODIALYSIS..tbHemoTreatmentSheet s
 WHERE s.HospNum = :p1
    OR s.HospNum IN (SELECT m.HospNum FROM PATIENT_DATA..tbMaster m
                      WHERE TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
                            || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END = :p1)
 ORDER BY s.RequestNum DESC;
