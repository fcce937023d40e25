-- Touches the employee's (:p1) open log-in row after a logged action. The row
-- keeps no update time, so nothing of it changes; the remarks are stored by
-- sp_Hemo_UpdateLogRemarks.
UPDATE HEMODIALYSIS..tbHemo_UserLogin
SET Remarks = Remarks
WHERE logsequence = (SELECT u.logsequence
                     FROM HEMODIALYSIS..tbHemo_UserLogin u
                     WHERE u.EmployeeID = :p1 AND u.LogOutDate IS NULL
                     ORDER BY u.logsequence DESC
                     LIMIT 1);
