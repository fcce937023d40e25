-- One row (LastName, FirstName, MiddleName) when the station employee :p1 (trimmed, any
-- letter case) exists with the scrambled access code :p2 and may act for the station
-- department :p3: the employee's department is :p3, or '00' (every department). No row
-- otherwise.
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName
FROM PASSWORD..tbpasswordmaster m
WHERE m.EmployeeID = TRIM(COALESCE(:p1, '')) COLLATE NOCASE
  AND TRIM(COALESCE(:p1, '')) <> ''
  AND m.AccessCode IS NOT NULL
  AND m.AccessCode = CAST(:p2 AS TEXT)
  AND EXISTS (SELECT 1
              FROM PASSWORD..tbPasswordMain d
              WHERE d.EmployeeID = m.EmployeeID COLLATE NOCASE
                AND (TRIM(d.OriginalDepartment) = TRIM(COALESCE(:p3, '')) OR TRIM(d.OriginalDepartment) = '00'));
