-- What the patient finder reads of a person and an admission for the clinical
-- record: the parents' and spouse's names, and the admitting doctor.
ALTER TABLE PATIENT_DATA..tbMaster2 ADD COLUMN SpouseName TEXT;
ALTER TABLE PATIENT_DATA..tbMaster2 ADD COLUMN FatherName TEXT;
ALTER TABLE PATIENT_DATA..tbMaster2 ADD COLUMN MotherName TEXT;
ALTER TABLE PATIENT_DATA..tbPatient ADD COLUMN AdmittingDr TEXT;
