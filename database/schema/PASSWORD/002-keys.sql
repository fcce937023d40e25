-- Keys of PASSWORD. Employee codes compare without regard to case.

CREATE UNIQUE INDEX PASSWORD..ux_tbpasswordmaster_EmployeeID ON tbpasswordmaster (EmployeeID COLLATE NOCASE);
CREATE UNIQUE INDEX PASSWORD..ux_tbPasswordMain_EmployeeID ON tbPasswordMain (EmployeeID COLLATE NOCASE);
CREATE INDEX PASSWORD..ix_tbPasswordMain_LastName ON tbPasswordMain (LastName COLLATE NOCASE);
