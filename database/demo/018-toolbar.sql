-- Billing's clearances of the in-patient admissions for ward requests: most
-- are cleared for both; 260146 for medicines only; 260152 (ICU) for neither,
-- so its pharmacy and supply requests answer that the account is under cash
-- basis; 260170 has no row at all, which counts as not cleared. Rows that the
-- diets already made keep their diet and get the clearances.
UPDATE PATIENT_DATA..tbpatient2 SET OkeyCS = 1, OkeyPH = 1
WHERE OkeyCS IS NULL AND OkeyPH IS NULL
  AND idnum IN ('260140', '260143', '260149', '260155', '260158', '260161', '260164', '260167');
UPDATE PATIENT_DATA..tbpatient2 SET OkeyCS = 0, OkeyPH = 1 WHERE OkeyCS IS NULL AND OkeyPH IS NULL AND idnum = '260146';
UPDATE PATIENT_DATA..tbpatient2 SET OkeyCS = 0, OkeyPH = 0 WHERE OkeyCS IS NULL AND OkeyPH IS NULL AND idnum = '260152';

INSERT INTO PATIENT_DATA..tbpatient2 (idnum, OkeyCS, OkeyPH)
SELECT v.column1, v.column2, v.column3 FROM (VALUES
    ('260140', 1, 1), ('260143', 1, 1), ('260146', 0, 1), ('260149', 1, 1), ('260152', 0, 0),
    ('260155', 1, 1), ('260158', 1, 1), ('260161', 1, 1), ('260164', 1, 1), ('260167', 1, 1)
) AS v WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbpatient2 p WHERE p.idnum = v.column1);
