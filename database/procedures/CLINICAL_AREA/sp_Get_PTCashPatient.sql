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
    -- Each branch names its master alias apart, so that each name search keeps its index.
    SELECT p.HospNum AS HospNum, p.Idnum AS IdNum,
           TRIM(COALESCE(mi.LastName, '')) || ', ' || TRIM(COALESCE(mi.FirstName, ''))
               || CASE WHEN TRIM(COALESCE(mi.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(mi.MiddleName) END
               AS PatientName,
           COALESCE(strftime('%m/%d/%Y', p.AdmDate), '') AS AdmDate
      FROM PATIENT_DATA..tbMaster mi
      JOIN PATIENT_DATA..tbPatient p ON p.HospNum = mi.HospNum
     WHERE CAST(:p2 AS TEXT) = '1'
       AND mi.LastName LIKE (SELECT lastName FROM pattern) ESCAPE '\'
       AND ((SELECT firstName FROM pattern) = '%' OR mi.FirstName LIKE (SELECT firstName FROM pattern) ESCAPE '\')
       AND p.DcrDate IS NULL AND COALESCE(p.Recordstatus, '') <> 'R'
    UNION ALL
    SELECT o.Hospnum, o.Idnum,
           TRIM(COALESCE(mo.LastName, '')) || ', ' || TRIM(COALESCE(mo.FirstName, ''))
               || CASE WHEN TRIM(COALESCE(mo.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(mo.MiddleName) END,
           COALESCE(strftime('%m/%d/%Y', o.AdmDate), '')
      FROM PATIENT_DATA..tbMaster mo
      JOIN PATIENT_DATA..tbOutPatient o ON o.Hospnum = mo.HospNum
     WHERE CAST(:p2 AS TEXT) = '2'
       AND mo.LastName LIKE (SELECT lastName FROM pattern) ESCAPE '\'
       AND ((SELECT firstName FROM pattern) = '%' OR mo.FirstName LIKE (SELECT firstName FROM pattern) ESCAPE '\')
       AND o.DcrDate IS NULL AND COALESCE(o.OPDStatus, '') <> 'R'
    UNION ALL
    SELECT mw.HospNum, '',
           TRIM(COALESCE(mw.LastName, '')) || ', ' || TRIM(COALESCE(mw.FirstName, ''))
               || CASE WHEN TRIM(COALESCE(mw.MiddleName, '')) = '' THEN '' ELSE ' ' || TRIM(mw.MiddleName) END,
           ''
      FROM PATIENT_DATA..tbMaster mw
     WHERE CAST(:p2 AS TEXT) = '3'
       AND mw.LastName LIKE (SELECT lastName FROM pattern) ESCAPE '\'
       AND ((SELECT firstName FROM pattern) = '%' OR mw.FirstName LIKE (SELECT firstName FROM pattern) ESCAPE '\')
       -- The walk-in mark is tested row by row, after the name index.
       AND substr(mw.HospNum, 1, 1) IN ('W', 'w')
)
ORDER BY PatientName COLLATE NOCASE, HospNum, IdNum;
