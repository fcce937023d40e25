-- Prepares the day's discharges of a department (NurseDischargeReport.rpt):
-- the discharge orders sent to billing for that day that are not revoked.
-- :p1 department code, :p2 the day (a date, or the text 'MM/DD/YYYY').
DELETE FROM STATION..tbNurseDischargeList WHERE DepartmentID = :p1;
INSERT INTO STATION..tbNurseDischargeList (DepartmentID, ListDate, IdNum, HospNum, PatientName, RoomID, OrderedDate,
    FinalDiagnosis, NoticeStatus, Cleared)
SELECT :p1, CASE WHEN substr(:p2, 5, 1) = '-' THEN substr(:p2, 1, 10) ELSE substr(:p2, 7, 4) || '-' || substr(:p2, 1, 2) || '-' || substr(:p2, 4, 2) END,
       n.IdNum, n.HospNum, n.PatientName, n.RoomID, n.OrderedDate, n.FinalDiagnosis,
       CASE WHEN n.RecordStatus = 'F' THEN 'Final' ELSE 'Saved' END,
       CASE WHEN n.ClearDate IS NULL THEN 'No' ELSE 'Yes' END
FROM HEMODIALYSIS..tbKidneyDischargeNotice n
WHERE COALESCE(n.RecordStatus, '') <> 'R'
  AND date(COALESCE(n.NoticeDate, n.OrderedDate)) = CASE WHEN substr(:p2, 5, 1) = '-' THEN substr(:p2, 1, 10) ELSE substr(:p2, 7, 4) || '-' || substr(:p2, 1, 2) || '-' || substr(:p2, 4, 2) END;
