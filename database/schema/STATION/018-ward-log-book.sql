-- The ward log book as the ward-work request lists read it: one row per
-- requested exam, pending while its record status is blank and it is neither
-- processed nor resulted; "R" once cancelled, with who cancelled it and when.
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN hospnum TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN RevenueID TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN ItemName TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN Quantity NUMERIC;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN RequestBy TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN ProcessDate DATETIME;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN ProcessBy TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN ResultDate DATETIME;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN ResultBy TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN CancelDate DATETIME;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN CancelBy TEXT;
ALTER TABLE STATION..tbNurseLogBook ADD COLUMN Remarks TEXT;
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseLogBook_idnum_date ON tbNurseLogBook (idnum, Requestdate);
