-- Keys and search indexes of HEMODIALYSIS.

-- Registrations: the patient list reads the open ones (Dcrdate IS NULL) and
-- joins the patient master and the admission by exact numbers.
CREATE INDEX HEMODIALYSIS..ix_tbHemoMaster_Dcrdate ON tbHemoMaster (Dcrdate);
CREATE INDEX HEMODIALYSIS..ix_tbHemoMaster_IDnum ON tbHemoMaster (IDnum);
CREATE INDEX HEMODIALYSIS..ix_tbHemoMaster_Hospnum ON tbHemoMaster (Hospnum, AdmDate);
CREATE INDEX HEMODIALYSIS..ix_tbHemoMasterHistory_Idnum ON tbHemoMasterHistory (Idnum);

-- One rights row per employee; codes compare without regard to case.
CREATE UNIQUE INDEX HEMODIALYSIS..ux_tbHemoUserSetting_EmpID ON tbHemoUserSetting (EmpID COLLATE NOCASE);

-- Log-in rows: the open row of an employee is the newest with no log-out date.
CREATE UNIQUE INDEX HEMODIALYSIS..ux_tbHemo_UserLogin_logsequence ON tbHemo_UserLogin (logsequence);
CREATE INDEX HEMODIALYSIS..ix_tbHemo_UserLogin_Open ON tbHemo_UserLogin (EmployeeID, LogOutDate, logsequence);

CREATE UNIQUE INDEX HEMODIALYSIS..ux_tbKidneyDischargeNotice_IdNum ON tbKidneyDischargeNotice (IdNum);
CREATE INDEX HEMODIALYSIS..ix_tbKidneyDischargeNotice_ClearDate ON tbKidneyDischargeNotice (ClearDate);

CREATE INDEX HEMODIALYSIS..ix_tbHemodialysisLogbook_Idnum ON tbHemodialysisLogbook (Idnum, ItemID);
CREATE INDEX HEMODIALYSIS..ix_tbHemoCertificate_Hospnum ON tbHemoCertificate (Hospnum);
CREATE INDEX HEMODIALYSIS..ix_tbhemopackage_PackageCode ON tbhemopackage (PackageCode);
CREATE INDEX HEMODIALYSIS..ix_tbHemoMachine_Code ON tbHemoMachine (Code);
CREATE INDEX HEMODIALYSIS..ix_tbHemoMachine_Description ON tbHemoMachine (Description COLLATE NOCASE);
