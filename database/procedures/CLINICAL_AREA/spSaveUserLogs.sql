-- Writes one line of the department audit trail, stamped with the server clock.
-- :p1 department code, :p2 employee code, :p3 remarks; stored as given.
INSERT INTO CLINICAL_AREA..tbUserLogs (DeptID, UserID, Remarks, TransDate)
VALUES (:p1, :p2, :p3, GETDATE());
