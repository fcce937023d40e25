-- Billing's clearances of an admission for the departments with exam pickers
-- (physical therapy, CT scan, pulmonary, audiometry, nuclear medicine, heart
-- station); Null and a missing row read as not cleared.
ALTER TABLE PATIENT_DATA..tbpatient2 ADD COLUMN OkeyPT INTEGER;
ALTER TABLE PATIENT_DATA..tbpatient2 ADD COLUMN OkeyCT INTEGER;
ALTER TABLE PATIENT_DATA..tbpatient2 ADD COLUMN OkeyRTS INTEGER;
ALTER TABLE PATIENT_DATA..tbpatient2 ADD COLUMN OkeyAU INTEGER;
ALTER TABLE PATIENT_DATA..tbpatient2 ADD COLUMN OkeyNU INTEGER;
ALTER TABLE PATIENT_DATA..tbpatient2 ADD COLUMN OkeyHS INTEGER;
