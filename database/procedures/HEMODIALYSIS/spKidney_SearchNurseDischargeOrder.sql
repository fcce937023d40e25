-- The nurse's discharge order of an admission (:p1 admission number): its
-- notice date-time and bill-up-to date, with the rest of the stored notice.
SELECT NoticeDate AS noticedate, BillUpTo AS billupto, OrderedDate AS OrderedDate, OperationDate AS OperationDate,
       DischargeNurse AS DischargeNurse, RecordStatus AS Recordstatus
FROM HEMODIALYSIS..tbKidneyDischargeNotice
WHERE IdNum = :p1 AND COALESCE(RecordStatus, '') <> 'R';
