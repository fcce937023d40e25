-- The log-out: closes the employee's (:p1) open log-in row at the server's
-- time: this run's own row (the log sequence the connection's session keeps)
-- when it is the employee's and open, else the newest one without a log-out
-- date. Another workstation's run of the same employee keeps its row open.
CREATE TEMP TABLE IF NOT EXISTS _session(name TEXT PRIMARY KEY, value);
UPDATE HEMODIALYSIS..tbHemo_UserLogin
SET LogOutDate = substr(GETDATE(), 1, 19)
WHERE logsequence = (SELECT u.logsequence
                     FROM HEMODIALYSIS..tbHemo_UserLogin u
                     WHERE u.EmployeeID = :p1 AND u.LogOutDate IS NULL
                     ORDER BY CASE WHEN u.logsequence = (SELECT s.value FROM temp._session s
                                                         WHERE s.name = 'logsequence')
                                   THEN 0 ELSE 1 END,
                              u.logsequence DESC
                     LIMIT 1);
