-- Writes an ECG report row. :p1-:p10 the readings (rhythm, atrial, ventric,
-- pwave, pr_inter, qrs, st_seg, twave, qt_inter, interpret), :p11 patient
-- name, :p12 admission number, :p13 age, :p14 result date, :p15 exam time,
-- :p16 room, :p17 attending doctor, :p18 cardiologist, :p19 resident, :p20 bp,
-- :p21 weight.
INSERT INTO HEMODIALYSIS..tbNurseECGReport (rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, qt_inter,
    interpret, PatientName, IdNum, Age, ResultDate, ExamTime, RoomID, AttendingDoctor, Cardiologist, ResidentID, bp,
    WT)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14, :p15, :p16, :p17, :p18, :p19,
    :p20, :p21);
