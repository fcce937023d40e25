-- The requests a charge posting sends to the departments
-- (HEMODIALYSIS..spKidney_SaveRequest), kept in the ward log book with the
-- posting's request number, amount, requesting doctor, patient type and room.
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN RequestNum TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN Amount NUMERIC;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN DoctorID TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN PatientType TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN RoomID TEXT;
