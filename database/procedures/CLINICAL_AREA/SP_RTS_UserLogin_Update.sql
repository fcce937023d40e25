-- The log-out: closes the employee's (:p1) open log-in row (the newest one
-- without a log-out date) at the server's time.
UPDATE HEMODIALYSIS..tbHemo_UserLogin
SET LogOutDate = substr(GETDATE(), 1, 19)
WHERE logsequence = (SELECT u.logsequence
                     FROM HEMODIALYSIS..tbHemo_UserLogin u
                     WHERE u.EmployeeID = :p1 AND u.LogOutDate IS NULL
                     ORDER BY u.logsequence DESC
                     LIMIT 1);
