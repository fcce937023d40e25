-- Keys of STATION.

CREATE INDEX STATION..ix_tbNurseProfile_Patient ON tbNurseProfile (Hospnum, IDNum);
CREATE INDEX STATION..ix_tbNurseLogBook_idnum ON tbNurseLogBook (idnum, ItemID);
CREATE INDEX STATION..ix_tbNurseCommunicationFile_IDNum ON tbNurseCommunicationFile (IDNum, RevenueID, ItemID);
CREATE INDEX STATION..ix_tbNurse_StatRequest_UserID ON tbNurse_StatRequest (UserID);
