-- Revokes a posted non-stock charge: with :p10 "C" it writes the reversing
-- charging row (quantity and amount negated, Status "C", at the server's time)
-- and sets the department request of the charge (STATION..tbNurseLogBook,
-- under the request number of the charge's row) to "R".
-- :p1 hospital number, :p2 admission number, :p3 item code, :p4 amount and :p5
-- quantity (not negated), :p6 the server time as text (the row takes the
-- server clock itself), :p7 department code, :p8 employee code, :p9 patient
-- kind "I" or "O", :p10 "C", :p11 unused, :p12 charge-slip number, :p13 unused.
INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
    TransDate, UserID, EmployeeID, PatientType, Status, DoctorID, DoctorName, RoomID, PackageCode, PackageName,
    RequestNum, ChargeType)
SELECT :p1, :p2, :p12, :p7, :p3,
    (SELECT c.Description FROM HEMODIALYSIS..tbHemoCharging c
     WHERE c.IdNum = :p2 AND c.RefNum = :p12 AND c.ItemID = :p3 AND c.RevenueID = :p7 ORDER BY c.LineNo LIMIT 1),
    -CAST(:p5 AS NUMERIC), -CAST(:p4 AS NUMERIC), GETDATE(), :p8, :p8, :p9, 'C', o.DoctorID, o.DoctorName, o.RoomID,
    o.PackageCode, o.PackageName, o.RequestNum, o.ChargeType
FROM (SELECT c.DoctorID, c.DoctorName, c.RoomID, c.PackageCode, c.PackageName, c.RequestNum, c.ChargeType
      FROM HEMODIALYSIS..tbHemoCharging c
      WHERE c.IdNum = :p2 AND c.RefNum = :p12 AND c.ItemID = :p3 AND c.RevenueID = :p7
        AND COALESCE(c.Status, '') <> 'C'
      ORDER BY c.LineNo LIMIT 1) o
WHERE :p10 = 'C';
UPDATE STATION..tbNurseLogBook SET RecordStatus = 'R'
WHERE :p10 = 'C' AND idnum = :p2 AND ItemID = :p3 AND RevenueID = :p7
  AND RequestNum IN (SELECT c.RequestNum FROM HEMODIALYSIS..tbHemoCharging c
                     WHERE c.IdNum = :p2 AND c.RefNum = :p12 AND c.ItemID = :p3 AND c.RevenueID = :p7);
