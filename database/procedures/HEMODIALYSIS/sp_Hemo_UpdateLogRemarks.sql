-- Stores the whole remark text (:p2) on the employee's (:p1) open log-in row:
-- the newest row of the employee without a log-out date.
UPDATE HEMODIALYSIS..tbHemo_UserLogin
SET Remarks = :p2
WHERE logsequence = (SELECT u.logsequence
                     FROM HEMODIALYSIS..tbHemo_UserLogin u
                     WHERE u.EmployeeID = :p1 AND u.LogOutDate IS NULL
                     ORDER BY u.logsequence DESC
                     LIMIT 1);
