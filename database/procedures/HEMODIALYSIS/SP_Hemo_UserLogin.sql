-- Writes the employee's log-in row.
-- :p1 log sequence ('' or Null when the table was empty), :p2 employee code,
-- :p3 first remark ("LogIn:"), :p4 and :p5 unused.
-- The sequence sent is taken unless another workstation has taken it since it
-- was read; then (and when none is sent) the next free number is used. The
-- call runs under the write lock, so the next free number cannot be taken twice.
INSERT INTO HEMODIALYSIS..tbHemo_UserLogin (logsequence, EmployeeID, Remarks, LogInDate, LogOutDate)
SELECT CASE
           WHEN TRIM(CAST(:p1 AS TEXT)) <> ''
                AND CAST(CAST(:p1 AS INTEGER) AS TEXT) = TRIM(CAST(:p1 AS TEXT))
                AND CAST(:p1 AS INTEGER) > 0
                AND NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemo_UserLogin u
                                WHERE u.logsequence = CAST(:p1 AS INTEGER))
           THEN CAST(:p1 AS INTEGER)
           ELSE (SELECT COALESCE(MAX(u.logsequence), 0) + 1 FROM HEMODIALYSIS..tbHemo_UserLogin u)
       END,
       :p2,
       :p3,
       substr(GETDATE(), 1, 19),
       NULL;
