-- The cash patients of one kind whose name matches, for the cash patient
-- picker and the cash list. :p1 the name: the beginning of the last name, or
-- "LAST, FIRST" with the beginning of the first name after the comma (blanks
-- around each part ignored, wildcards plain characters; empty: every patient
-- of the kind). :p2 the kind: '1' in-patients (open admissions, not revoked),
-- '2' outpatients (open visits, not revoked), '3' walk-in cash patients
-- (hospital numbers beginning with "W", no admission). Four columns: hospital
-- number, admission number (empty for a walk-in), patient name
-- ("LAST, FIRST MIDDLE") and admission date ("mm/dd/yyyy", empty for a walk-in).
WITH pattern AS (
    SELECT REPLACE(REPLACE(REPLACE(TRIM(CASE WHEN instr(n, ',') > 0 THEN substr(n, 1, instr(n, ',') - 1) ELSE n END),
                                   '\', '\\'), '%', '\%'), '_', '\_') || '%' AS lastName,
           REPLACE(REPLACE(REPLACE(TRIM(CASE WHEN instr(n, ',') > 0 THEN substr(n, instr(n, ',') + 1) ELSE '' END),
                                   '\', '\\'), '%', '\%'), '_', '\_') || '%' AS firstName
      FROM (SELECT COALESCE(CAST(:p1 AS TEXT), '') AS n)
)
SELECT HospNum, IdNum, PatientName, AdmDate FROM (
    SELECT p.HospNum AS HospNum, p.Idnum AS IdNum,
           TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
               || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END
               AS PatientName,
           COALESCE(strftime('%m/%d/%Y', p.AdmDate), '') AS AdmDate
      FROM PATIENT_DATA..tbMaster m
      JOIN PATIENT_DATA..tbPatient p ON p.HospNum = m.HospNum
     WHERE CAST(:p2 AS TEXT) = '1'
       AND m.LastName LIKE (SELECT lastName FROM pattern) ESCAPE '\'
       AND ((SELECT firstName FROM pattern) = '%' OR m.FirstName LIKE (SELECT firstName FROM pattern) ESCAPE '\')
       AND p.DcrDate IS NULL AND COALESCE(p.Recordstatus, '') <> 'R'
    UNION ALL
    SELECT o.Hospnum, o.Idnum,
           TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
               || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END,
           COALESCE(strftime('%m/%d/%Y', o.AdmDate), '')
      FROM PATIENT_DATA..tbMaster m
      JOIN PATIENT_DATA..tbOutPatient o ON o.Hospnum = m.HospNum
     WHERE CAST(:p2 AS TEXT) = '2'
       AND m.LastName LIKE (SELECT lastName FROM pattern) ESCAPE '\'
       AND ((SELECT firstName FROM pattern) = '%' OR m.FirstName LIKE (SELECT firstName FROM pattern) ESCAPE '\')
       AND o.DcrDate IS NULL AND COALESCE(o.OPDStatus, '') <> 'R'
    UNION ALL
    SELECT m.HospNum, '',
           TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, ''))
               || CASE WHEN TRIM(COALESCE(m.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(m.MiddleName) END,
           ''
      FROM PATIENT_DATA..tbMaster m
     WHERE CAST(:p2 AS TEXT) = '3'
       AND m.LastName LIKE (SELECT lastName FROM pattern) ESCAPE '\'
       AND ((SELECT firstName FROM pattern) = '%' OR m.FirstName LIKE (SELECT firstName FROM pattern) ESCAPE '\')
       -- The walk-in mark is tested row by row: the name index leads.
       AND substr(m.HospNum, 1, 1) IN ('W', 'w')
)
ORDER BY PatientName COLLATE NOCASE, HospNum, IdNum;
