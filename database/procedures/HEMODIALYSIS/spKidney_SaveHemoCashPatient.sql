-- Saves one paid exam of a cash patient for the unit, at the server's time.
-- :p1 hospital number, :p2 admission number, :p3 exam code, :p4 amount,
-- :p5 quantity, :p6 employee code, :p7 patient class ('C'), :p8 room,
-- :p9 doctor code, :p10 O.R. number, :p11 department ('KS'), :p12 request number.
INSERT INTO HEMODIALYSIS..tbHemoCashPatient (HospNum, IdNum, ItemID, Amount, Quantity, UserID, PatientClass, RoomID,
    DoctorID, ORNumber, DepartmentCode, RequestNum, TransDate, RecordStatus)
VALUES (:p1, :p2, :p3,
    CASE WHEN TRIM(COALESCE(:p4, '')) = '' THEN NULL ELSE CAST(:p4 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN NULL ELSE CAST(:p5 AS NUMERIC) END,
    :p6, :p7, :p8, :p9, :p10, :p11, :p12, GETDATE(), NULL);
