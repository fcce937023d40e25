-- The stored summary of medicines of an admission (:p1), in the order of its
-- row numbers, as the six fields of the summary (the admission, date ordered,
-- drug name, dosage, frequency, drug date).
SELECT idnum AS IdNum,
       DateOrdered AS DateOrdered,
       DrugName AS DrugName,
       Dosage AS Dosage,
       Frequency AS Frequency,
       DrugDate AS DrugDate
FROM HEMODIALYSIS..tbhemosummarymeds
WHERE idnum = :p1
ORDER BY CAST(TRIM(COALESCE(RowNum, '')) AS INTEGER), rowid;
