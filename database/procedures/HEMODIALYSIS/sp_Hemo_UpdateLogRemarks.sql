-- Stores the whole remark text (:p2) on the employee's (:p1) open log-in row:
-- this run's own row (the log sequence the connection's session keeps, see
-- WriteLoginRow) when it belongs to the employee and is open, else the
-- employee's newest row without a log-out date.
CREATE TEMP TABLE IF NOT EXISTS _session(name TEXT PRIMARY KEY, value);
UPDATE HEMODIALYSIS..tbHemo_UserLogin
SET Remarks = :p2
WHERE logsequence = (SELECT u.logsequence
                     FROM HEMODIALYSIS..tbHemo_UserLogin u
                     WHERE u.EmployeeID = :p1 AND u.LogOutDate IS NULL
                     ORDER BY CASE WHEN u.logsequence = (SELECT s.value FROM temp._session s
                                                         WHERE s.name = 'logsequence')
                                   THEN 0 ELSE 1 END,
                              u.logsequence DESC
                     LIMIT 1);
