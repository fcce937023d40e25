-- Writes a pulmonary report row. :p1 patient name, :p2 age, :p3 the row's
-- pulmonary reference, :p4 room, :p5 sex, :p6 attending doctor, :p7 time,
-- :p8 height, :p9 result date, :p10 result, :p11 cardiologist, :p12 admission
-- number.
INSERT INTO HEMODIALYSIS..tbNursePulmoReport (PatientName, Age, Reference, RoomID, Sex, AttendingDoctor, Transtime,
    Height, ResultDate, result, Cardiologist, IdNum)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12);
