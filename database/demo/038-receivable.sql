-- Late charges: which admissions still take them.
-- 260140 (DELA CRUZ, in-patient) and the discharged visit 5010B take late
-- charges (CRUZ); 260149 (GARCIA) takes them but its bill has a billing date, so the save is
-- refused; 260143 and 5001B do not take them.
UPDATE PATIENT_DATA..tbPatient SET Latecharges = 1 WHERE Idnum IN ('260140', '260149');
UPDATE PATIENT_DATA..tbPatient SET Latecharges = 0 WHERE Idnum = '260143';
UPDATE PATIENT_DATA..tbOutPatient SET Latecharges = 1 WHERE Idnum = '5010B';
UPDATE PATIENT_DATA..tbOutPatient SET Latecharges = 0 WHERE Idnum = '5001B';
