-- The next formatted charge-slip number of a department: the department, the
-- in/out letter, a dash and the next number of its counter in seven digits
-- (HDI-0001026). It only reads: the saving window advances the counter.
-- No row when the department has no counter row.
-- :p1 department code, :p2 'I' in-patient or 'O' outpatient.
SELECT :p1 || :p2 || '-' ||
       substr('0000000' || CAST(COALESCE(CASE WHEN :p2 = 'I' THEN IPDSlip ELSE OPDSlip END, 0) + 1 AS INTEGER), -7)
       AS ChargeSlip
FROM CLINICAL_AREA..tbChargeSlipSetUp
WHERE DepartmentCode = :p1;
