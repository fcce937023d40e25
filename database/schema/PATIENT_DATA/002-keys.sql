-- Keys and search indexes of PATIENT_DATA. Joins compare hospital and admission
-- numbers exactly (BINARY); columns searched by prefix (LIKE 'x%') get NOCASE
-- indexes, which SQLite needs before LIKE can use an index.

CREATE UNIQUE INDEX PATIENT_DATA..ux_tbMaster_HospNum ON tbMaster (HospNum);
CREATE INDEX PATIENT_DATA..ix_tbMaster_Name ON tbMaster (LastName COLLATE NOCASE, FirstName COLLATE NOCASE);
CREATE INDEX PATIENT_DATA..ix_tbMaster_HospNumPrefix ON tbMaster (HospNum COLLATE NOCASE);

CREATE UNIQUE INDEX PATIENT_DATA..ux_tbMaster2_Hospnum ON tbMaster2 (Hospnum);
CREATE UNIQUE INDEX PATIENT_DATA..ux_tbMasterAllergies_Hospnum ON tbMasterAllergies (Hospnum);

CREATE UNIQUE INDEX PATIENT_DATA..ux_tbPatient_IdNum ON tbPatient (Idnum);
CREATE INDEX PATIENT_DATA..ix_tbPatient_HospNum ON tbPatient (HospNum);
CREATE INDEX PATIENT_DATA..ix_tbpatient2_idnum ON tbpatient2 (idnum);

CREATE UNIQUE INDEX PATIENT_DATA..ux_tbOutPatient_IdNum ON tbOutPatient (Idnum);
CREATE INDEX PATIENT_DATA..ix_tbOutPatient_HospNum ON tbOutPatient (Hospnum);
CREATE INDEX PATIENT_DATA..ix_tbOutPatientHistory_idnum ON tbOutPatientHistory (idnum);
