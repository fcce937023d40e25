-- The walk-in patients (hospital numbers beginning with "W") by last-name
-- prefix or hospital number. :p1 search type ('0' last name, '1' hospital
-- number), :p2 search text (its %, _ and \ are plain letters).
SELECT m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName
FROM PATIENT_DATA..tbMaster m
WHERE m.HospNum LIKE 'W%'
  AND ((:p1 = '1' AND m.HospNum = :p2) OR (COALESCE(:p1, '0') <> '1'
       AND m.LastName LIKE REPLACE(REPLACE(REPLACE(:p2, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'))
ORDER BY m.LastName COLLATE NOCASE, m.FirstName COLLATE NOCASE;
