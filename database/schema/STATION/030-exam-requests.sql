-- The workbench's exam requests: the laboratory stat requests kept per user
-- for the request form, and the ward communication rows of every requested
-- exam (request number, print group of the form run that printed it).
ALTER TABLE STATION..tbNurse_StatRequest ADD COLUMN ExamID TEXT;
ALTER TABLE STATION..tbNurse_StatRequest ADD COLUMN RequestType TEXT;
ALTER TABLE STATION..tbNurse_StatRequest ADD COLUMN SectionID TEXT;
ALTER TABLE STATION..tbNurse_StatRequest ADD COLUMN Stat TEXT;
ALTER TABLE STATION..tbNurse_StatRequest ADD COLUMN DepartmentCode TEXT;
ALTER TABLE STATION..tbNurse_StatRequest ADD COLUMN RequestDate DATETIME;
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurse_StatRequest_user ON tbNurse_StatRequest (UserID);
ALTER TABLE STATION..tbNurseCommunicationFile ADD COLUMN HospNum TEXT;
ALTER TABLE STATION..tbNurseCommunicationFile ADD COLUMN ItemName TEXT;
ALTER TABLE STATION..tbNurseCommunicationFile ADD COLUMN SectionID TEXT;
ALTER TABLE STATION..tbNurseCommunicationFile ADD COLUMN StatFlag TEXT;
ALTER TABLE STATION..tbNurseCommunicationFile ADD COLUMN RequestDate DATETIME;
ALTER TABLE STATION..tbNurseCommunicationFile ADD COLUMN RequestBy TEXT;
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseCommunicationFile_idnum ON tbNurseCommunicationFile (IDNum, RevenueID, ItemID);
