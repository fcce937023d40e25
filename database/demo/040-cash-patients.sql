-- Cash patients for the cash patient picker. Its three lists come from the
-- patients already here: the open in-patient admissions, the open outpatient
-- visits and the walk-in cash patients (W0000001 AGUSTIN, W0000002 AGUILAR).
-- FERNANDO RAMOS (260164, room S410 of class C) is a senior citizen on cash
-- basis; PEDRO VILLANUEVA (260158) is not on cash basis, so the picker sends
-- him to Post Charges.
INSERT INTO PATIENT_DATA..tbpatient2 (idnum)
SELECT v.column1 FROM (VALUES ('260158'), ('260164')) AS v
WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbpatient2 p WHERE p.idnum = v.column1);
UPDATE PATIENT_DATA..tbpatient2 SET OkeyDI = 0 WHERE idnum = '260158' AND OkeyDI IS NULL;
UPDATE PATIENT_DATA..tbpatient2 SET OkeyDI = 1 WHERE idnum = '260164' AND OkeyDI IS NULL;
