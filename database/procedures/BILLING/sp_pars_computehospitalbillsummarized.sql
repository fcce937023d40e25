-- The summarized hospital bill of an admission: the hospital charges (the rows
-- of billing's bill summary without a doctor) less their discounts, Null when
-- the admission has none. :p1 admission number.
SELECT SUM(COALESCE(Amount, 0) - COALESCE(Discount, 0)) AS HospitalBillSummarized
FROM BILLING..tbPatientBillSummary
WHERE IdNum = :p1 AND COALESCE(DoctorID, '') = '';
