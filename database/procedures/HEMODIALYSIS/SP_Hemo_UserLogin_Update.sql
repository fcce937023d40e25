-- Touches the employee's (:p1) open log-in row after a logged action (this
-- run's own row when it is the employee's and open, else the newest open one).
-- The row keeps no update time, so nothing of it changes; the remarks are
-- stored by sp_Hemo_UpdateLogRemarks.
CREATE TEMP TABLE IF NOT EXISTS _session(name TEXT PRIMARY KEY, value);
UPDATE HEMODIALYSIS..tbHemo_UserLogin
SET Remarks = Remarks
WHERE logsequence = (SELECT u.logsequence
                     FROM HEMODIALYSIS..tbHemo_UserLogin u
                     WHERE u.EmployeeID = :p1 AND u.LogOutDate IS NULL
                     ORDER BY CASE WHEN u.logsequence = (SELECT s.value FROM temp._session s
                                                         WHERE s.name = 'logsequence')
                                   THEN 0 ELSE 1 END,
                              u.logsequence DESC
                     LIMIT 1);
