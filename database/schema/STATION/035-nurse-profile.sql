-- The nursing profile also keeps the other family history, the other physical
-- findings, and when and by whom it was saved (Nurse_Save_Profile).
ALTER TABLE STATION..tbNurseProfile ADD COLUMN RequestDate DATETIME;
ALTER TABLE STATION..tbNurseProfile ADD COLUMN UserID TEXT;
ALTER TABLE STATION..tbNurseProfile ADD COLUMN FMOthers TEXT;
ALTER TABLE STATION..tbNurseProfile ADD COLUMN OtherPE TEXT;
