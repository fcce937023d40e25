-- The cash patients whose name ("LAST, FIRST MIDDLE", as the cash lists show
-- it) begins with :p1, of the kind :p2: '1' in-patients (open admissions), '2'
-- outpatients (open visits), '3' walk-in cash patients (hospital numbers beginning with "W", with their
-- latest visit when they have one). Columns: hospital number, admission
-- number, patient name, admission date.
SELECT m.HospNum AS HospNum, p.Idnum AS IdNum,
       m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '') AS PatientName,
       p.AdmDate AS AdmDate
FROM PATIENT_DATA..tbPatient p
JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum
WHERE :p2 = '1' AND p.DcrDate IS NULL AND (m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) LIKE :p1 || '%'
UNION ALL
SELECT m.HospNum, o.Idnum,
       m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''), o.AdmDate
FROM PATIENT_DATA..tbOutPatient o
JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.Hospnum
WHERE :p2 = '2' AND o.DcrDate IS NULL AND COALESCE(o.OPDStatus, '') <> 'R' AND (m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) LIKE :p1 || '%'
UNION ALL
SELECT m.HospNum,
       (SELECT o.Idnum FROM PATIENT_DATA..tbOutPatient o WHERE o.Hospnum = m.HospNum ORDER BY o.AdmDate DESC LIMIT 1),
       m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''),
       (SELECT MAX(o.AdmDate) FROM PATIENT_DATA..tbOutPatient o WHERE o.Hospnum = m.HospNum)
FROM PATIENT_DATA..tbMaster m
WHERE :p2 = '3' AND m.HospNum LIKE 'W%' AND (m.LastName || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')) LIKE :p1 || '%'
ORDER BY 3, 4;
