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
                      -- the last name's first letters (up to the first comma, if any) or a
                      -- leading blank find the rows on the name index
                      WHERE (m.LastName LIKE replace(replace(replace(substr(:p1 || ',', 1, instr(:p1 || ',', ',') - 1), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
                             OR m.LastName LIKE ' %')
                        AND TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
                            || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END = :p1)
 ORDER BY s.RequestNum DESC;
