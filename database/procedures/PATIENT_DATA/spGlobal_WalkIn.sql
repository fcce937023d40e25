-- The cash-patient search's walk-in list: walk-in patients (hospital numbers
-- beginning with "W") by last-name prefix (:p1 '0') or cash-patient number
-- prefix (:p1 '1'). :p2 search text (its %, _ and \ are plain letters).
SELECT m.HospNum AS HospNum, m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName
FROM PATIENT_DATA..tbMaster m
WHERE m.HospNum LIKE 'W%'
  AND CASE WHEN :p1 = '1'
           THEN m.HospNum LIKE REPLACE(REPLACE(REPLACE(:p2, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
           ELSE m.LastName LIKE REPLACE(REPLACE(REPLACE(:p2, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\' END
ORDER BY m.LastName COLLATE NOCASE, m.FirstName COLLATE NOCASE, m.HospNum;
