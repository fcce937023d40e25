-- The stored discharge notice of an admission (:p1 admission number), as the
-- discharge order window loads it; Recordstatus "S" saved, "F" final.
SELECT BillUpTo AS billupto, OrderedDate AS OrderedDate, OperationDate AS OperationDate,
       MedicalFees AS MedicalFees, Remarks AS Remarks, FinalDiagnosis AS FinalDiagnosis,
       Procedures AS Procedures, RecordStatus AS Recordstatus
FROM HEMODIALYSIS..tbKidneyDischargeNotice
WHERE IdNum = :p1 AND COALESCE(RecordStatus, '') <> 'R';
