-- Every discharge notice, oldest first: patient, room, admission number, the
-- sending nurse, the notice date-time and the clear date (Null = not cleared).
SELECT PatientName AS PatientName, RoomID AS RoomID, IdNum AS IdNum, DischargeNurse AS DischargeNurse,
       NoticeDate AS noticedate, ClearDate AS ClearDate
FROM HEMODIALYSIS..tbKidneyDischargeNotice
WHERE COALESCE(RecordStatus, '') <> 'R'
ORDER BY NoticeDate, IdNum;
