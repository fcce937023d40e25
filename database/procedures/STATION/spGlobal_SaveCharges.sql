-- Posts one charge to the patient's account: one charging row of the unit
-- (HEMODIALYSIS..tbHemoCharging) under the reference (charge-slip) number, at
-- the server's time, with the description of the service, doctor or revenue.
-- :p1 in/out type, :p2 admission number, :p3 hospital number, :p4 reference
-- number, :p5 department code, :p6 item code, :p7 quantity, :p8 amount, :p9
-- doctor code, :p10 signed-in employee, :p11 room, :p12 charge type ("P" a
-- doctor's fee, "D" otherwise), :p13 station section.
INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount,
    TransDate, UserID, EmployeeID, PatientType, Status, DoctorID, RoomID, ChargeType, SectionID)
VALUES (:p3, :p2, :p4, :p5, :p6,
    CASE WHEN :p12 = 'P'
         THEN (SELECT 'DR. ' || TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, ''))
               FROM BUILD_FILE..tbCoDoctor d WHERE d.DoctorID = :p6)
         ELSE (SELECT r.ItemName FROM BUILD_FILE..tbCoRevenueCode r WHERE r.RevenueID = :p5) END,
    CASE WHEN TRIM(COALESCE(:p7, '')) = '' THEN NULL ELSE CAST(:p7 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p8, '')) = '' THEN NULL ELSE CAST(:p8 AS NUMERIC) END,
    GETDATE(), :p10, :p10, :p1, '', :p9, :p11, :p12, :p13);
