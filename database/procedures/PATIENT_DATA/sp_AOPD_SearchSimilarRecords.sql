-- Registered people with the same last name, first name and age. :p1 last
-- name, :p2 first name (both compared without regard to case and blanks
-- around them), :p3 age in whole years.
SELECT HospNum, LastName, FirstName, MiddleName, Age
FROM PATIENT_DATA..tbMaster
WHERE TRIM(LastName) = TRIM(:p1) COLLATE NOCASE
  AND TRIM(FirstName) = TRIM(:p2) COLLATE NOCASE
  AND CAST(COALESCE(Age, 0) AS INTEGER) = CAST(COALESCE(:p3, 0) AS INTEGER);
