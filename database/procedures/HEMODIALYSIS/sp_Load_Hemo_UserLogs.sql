-- The log-in rows of the unit from the date :p1 to the date :p2 (log-in date, whole days) of
-- the employee :p3 (any letter case; empty: every employee), oldest first, in 14 columns: the
-- log sequence (hidden by the viewer), the employee code and name, the remarks, the log-in
-- and log-out date and time, the employee's department and the time signed in.
SELECT u.logsequence AS LogSequence,
       u.EmployeeID AS EmployeeID,
       COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') AS EmployeeName,
       u.Remarks AS Remarks,
       date(u.LogInDate) AS LogInDate,
       time(u.LogInDate) AS LogInTime,
       date(u.LogOutDate) AS LogOutDate,
       time(u.LogOutDate) AS LogOutTime,
       COALESCE(d.OriginalDepartment, '') AS Department,
       CASE WHEN u.LogOutDate IS NULL THEN 'OPEN' ELSE 'CLOSED' END AS Status,
       CAST((julianday(u.LogOutDate) - julianday(u.LogInDate)) * 24 * 60 AS INTEGER) AS MinutesSignedIn,
       COALESCE(m.MiddleName, '') AS MiddleName,
       '' AS Workstation,
       '' AS Note
FROM HEMODIALYSIS..tbHemo_UserLogin u
LEFT JOIN PASSWORD..tbpasswordmaster m ON m.EmployeeID = u.EmployeeID COLLATE NOCASE
LEFT JOIN PASSWORD..tbPasswordMain d ON d.EmployeeID = u.EmployeeID COLLATE NOCASE
WHERE u.LogInDate >= date(:p1) AND u.LogInDate < date(:p2, '+1 day')
  AND (TRIM(COALESCE(:p3, '')) = '' OR u.EmployeeID = TRIM(:p3) COLLATE NOCASE)
ORDER BY u.LogInDate, u.logsequence;
