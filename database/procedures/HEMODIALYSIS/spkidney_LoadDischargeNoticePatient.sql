-- The detail of one discharge notice (:p1 admission number): the patient's
-- names, the admission date and room, the attending doctor's name, the notice
-- and its clearance (UserId, ClearDate and ClearRemarks Null until cleared).
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName,
       n.HospNum AS HospNum, n.IdNum AS IdNum,
       COALESCE(p.AdmDate, o.AdmDate) AS AdmDate,
       n.RoomID AS RoomID,
       CASE WHEN d.DoctorID IS NULL THEN NULL
            ELSE TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, '')) END AS Doctor,
       n.NoticeDate AS noticedate, n.OrderedDate AS OrderedDate, n.DischargeNurse AS DischargeNurse,
       n.Remarks AS Remarks, n.UserId AS UserId, n.ClearDate AS ClearDate, n.ClearRemarks AS ClearRemarks
FROM HEMODIALYSIS..tbKidneyDischargeNotice n
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = n.HospNum
LEFT JOIN PATIENT_DATA..tbPatient p ON p.Idnum = n.IdNum
LEFT JOIN PATIENT_DATA..tbOutPatient o ON o.Idnum = n.IdNum
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = COALESCE(p.AttendingDr1, o.DoctorID1)
WHERE n.IdNum = :p1 AND COALESCE(n.RecordStatus, '') <> 'R';
