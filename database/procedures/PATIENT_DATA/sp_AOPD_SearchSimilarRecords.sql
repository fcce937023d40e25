-- Registered people with the same last name, first name and age. :p1 last
-- name, :p2 first name (both compared without regard to case and blanks
-- around them), :p3 age in whole years.
SELECT HospNum, LastName, FirstName, MiddleName, Age
FROM PATIENT_DATA..tbMaster
-- The name's first letters (or a blank, for a name stored after blanks) find the rows on the
-- name index.
WHERE (LastName LIKE replace(replace(replace(TRIM(COALESCE(:p1, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
       OR LastName LIKE ' %')
  AND TRIM(LastName) = TRIM(:p1) COLLATE NOCASE
  AND TRIM(FirstName) = TRIM(:p2) COLLATE NOCASE
  AND CAST(COALESCE(Age, 0) AS INTEGER) = CAST(COALESCE(:p3, 0) AS INTEGER);
