-- Prepares the 2D echo form of a heart-station result: keeps the patient's
-- particulars for the printout. :p1 transaction number, :p2 cardiologist
-- code, :p3 patient name, :p4 age, :p5 sex, :p6 civil status, :p7 room,
-- :p8 the patient's complete address.
DELETE FROM STATION..tbNurse2DEchoPrint WHERE TransNum = :p1;
INSERT INTO STATION..tbNurse2DEchoPrint (TransNum, Cardiologist, PatientName, Age, Sex, Status, Room, Address)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8);
SELECT TransNum FROM STATION..tbNurse2DEchoPrint WHERE TransNum = :p1;
