-- Prepares the day's discharges of a department (NurseDischargeReport.rpt):
-- the discharge orders sent to billing for that day that are not revoked.
-- :p1 department code, :p2 the day as 'MM/DD/YYYY'.
DELETE FROM STATION..tbNurseDischargeList WHERE DepartmentID = :p1;
INSERT INTO STATION..tbNurseDischargeList (DepartmentID, ListDate, IdNum, HospNum, PatientName, RoomID, OrderedDate,
    FinalDiagnosis, NoticeStatus, Cleared)
SELECT :p1, substr(:p2, 7, 4) || '-' || substr(:p2, 1, 2) || '-' || substr(:p2, 4, 2),
       n.IdNum, n.HospNum, n.PatientName, n.RoomID, n.OrderedDate, n.FinalDiagnosis,
       CASE WHEN n.RecordStatus = 'F' THEN 'Final' ELSE 'Saved' END,
       CASE WHEN n.ClearDate IS NULL THEN 'No' ELSE 'Yes' END
FROM HEMODIALYSIS..tbKidneyDischargeNotice n
WHERE COALESCE(n.RecordStatus, '') <> 'R'
  AND date(COALESCE(n.NoticeDate, n.OrderedDate)) = substr(:p2, 7, 4) || '-' || substr(:p2, 1, 2) || '-' || substr(:p2, 4, 2);
