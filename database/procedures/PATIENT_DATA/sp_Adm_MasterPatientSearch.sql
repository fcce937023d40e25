-- The master patient index search: one row per person of the patient master
-- matching every criterion given. :p1 last name (prefix), :p2 first name
-- (prefix), :p3 middle name (prefix), :p4 sex code, :p5 hospital number,
-- :p6 birth date as 'yyyy', 'yyyy.mm', 'yyyy.mm.dd' or '.mm', :p7 lowest age,
-- :p8 highest age. An empty text and an age of 0 (or empty) restrict nothing. The
-- typed texts' %, _ and \ are plain letters.
SELECT TRIM(COALESCE(m.LastName, '')) AS "Last Name",
       TRIM(COALESCE(m.FirstName, '')) AS "First Name",
       TRIM(COALESCE(m.MiddleName, '')) AS "Middle Name",
       m.HospNum AS "Hosp. No.",
       CASE WHEN m.BirthDate IS NULL OR m.BirthDate = '' THEN '' ELSE strftime('%m/%d/%Y', m.BirthDate) END AS "birth Date",
       COALESCE(CAST(m.Age AS TEXT), '') AS "Age",
       TRIM(TRIM(COALESCE(m.HouseStreet, '')) || ' ' || TRIM(COALESCE(m.Barangay, '')) || ' ' ||
            COALESCE(z.Town || ', ' || z.Province, '')) AS "Address"
FROM PATIENT_DATA..tbMaster m
LEFT JOIN BUILD_FILE..tbCoAddress z ON z.ZipCode = m.ZipCode
WHERE m.LastName LIKE REPLACE(REPLACE(REPLACE(:p1, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
  AND (COALESCE(:p2, '') = ''
       OR m.FirstName LIKE REPLACE(REPLACE(REPLACE(:p2, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')
  AND (COALESCE(:p3, '') = ''
       OR m.MiddleName LIKE REPLACE(REPLACE(REPLACE(:p3, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')
  AND (COALESCE(:p4, '') = '' OR m.Sex = :p4)
  AND (COALESCE(:p5, '') = '' OR m.HospNum = :p5)
  AND (COALESCE(:p6, '') = ''
       OR replace(substr(m.BirthDate, 1, 10), '-', '.')
          LIKE (CASE WHEN substr(:p6, 1, 1) = '.' THEN '____' ELSE '' END)
             || REPLACE(REPLACE(REPLACE(:p6, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')
  AND (CAST(COALESCE(NULLIF(:p7, ''), 0) AS INTEGER) = 0 OR m.Age >= CAST(:p7 AS INTEGER))
  AND (CAST(COALESCE(NULLIF(:p8, ''), 0) AS INTEGER) = 0 OR m.Age <= CAST(:p8 AS INTEGER))
ORDER BY m.LastName COLLATE NOCASE, m.FirstName COLLATE NOCASE;
