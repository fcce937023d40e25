-- The medicines given to an admission (:p1): its live medicine rows ('PH') of
-- the unit's log book, oldest first, as the six fields of the summary of
-- medicines (reference, date ordered, drug name, dosage, frequency, drug date).
SELECT RefNum AS RefNum,
       RequestDate AS DateOrdered,
       ItemDescription AS DrugName,
       Dosage AS Dosage,
       '' AS Frequency,
       RequestDate AS DrugDate
FROM HEMODIALYSIS..tbHemodialysisLogbook
WHERE Idnum = :p1 AND RevenueID = 'PH' AND COALESCE(RecordStatus, '') <> 'R'
ORDER BY RequestDate, rowid;
