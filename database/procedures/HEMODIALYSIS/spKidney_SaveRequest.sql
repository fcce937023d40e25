-- Sends one posted service to its department as a pending request of the ward
-- log book (STATION..tbNurseLogBook), requested now by the employee.
-- :p1 admission number, :p2 hospital number, :p3 request number, :p4
-- department code, :p5 item code, :p6 amount, :p7 doctor code, :p8 in/out
-- type, :p9 room, :p10 signed-in employee. The quantity is not sent: one.
INSERT INTO STATION..tbNurseLogBook (idnum, hospnum, RequestNum, RevenueID, ItemID, ItemName, Quantity, Amount,
    DoctorID, PatientType, RoomID, Requestdate, RequestBy, RecordStatus)
VALUES (:p1, :p2, :p3, :p4, :p5, (SELECT r.ItemName FROM BUILD_FILE..tbCoRevenueCode r WHERE r.RevenueID = :p4), 1,
    CASE WHEN TRIM(COALESCE(:p6, '')) = '' THEN NULL ELSE CAST(:p6 AS NUMERIC) END,
    :p7, :p8, :p9, GETDATE(), :p10, '');
