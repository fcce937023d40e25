-- What the patient finder reads for the nurse workbench's banner: the person's
-- blood type, the admission's second doctor, age, manner of admission and
-- history, the visit's other doctors and its history at the visit.
ALTER TABLE PATIENT_DATA..tbMaster ADD COLUMN bloodtype TEXT;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN AttendingDr2 TEXT;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN Age NUMERIC;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN HowAdmittedID TEXT;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN AdmittingDiagnosis TEXT;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN ChiefComplaint TEXT;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN AdmittingImpression TEXT;
ALTER TABLE PATIENT_DATA..tbOutPatient ADD COLUMN DoctorID2 TEXT;
ALTER TABLE PATIENT_DATA..tbOutPatient ADD COLUMN DoctorID3 TEXT;
ALTER TABLE PATIENT_DATA..tbOutPatientHistory ADD COLUMN HowAdmittedID TEXT;
ALTER TABLE PATIENT_DATA..tbOutPatientHistory ADD COLUMN BloodPressure TEXT;
ALTER TABLE PATIENT_DATA..tbOutPatientHistory ADD COLUMN Temperature TEXT;
ALTER TABLE PATIENT_DATA..tbOutPatientHistory ADD COLUMN Weight TEXT;
