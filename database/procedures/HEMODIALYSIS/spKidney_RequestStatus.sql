-- Prepares the requests and orders of one admission (Nurse_Request.RPT) from
-- the unit's log book: :p1 admission number. Status: "Cancelled" for a
-- revoked row, "Done" once the department has worked it ('W'), else "Pending".
DELETE FROM HEMODIALYSIS..tbKidneyRequestStatus;
INSERT INTO HEMODIALYSIS..tbKidneyRequestStatus (IdNum, HospNum, PatientName, RequestDate, RevenueID, ItemID,
    Description, Quantity, RefNum, Status)
SELECT l.Idnum, l.HospNum,
       (SELECT TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, '')) || ' ' ||
               TRIM(COALESCE(m.MiddleName, ''))
        FROM PATIENT_DATA..tbMaster m WHERE m.HospNum = l.HospNum),
       l.RequestDate, l.RevenueID, l.ItemID, l.ItemDescription, l.Quantity, l.RefNum,
       CASE WHEN COALESCE(l.RecordStatus, '') = 'R' THEN 'Cancelled'
            WHEN COALESCE(l.ExamStatus, '') = 'W' THEN 'Done'
            ELSE 'Pending' END
FROM HEMODIALYSIS..tbHemodialysisLogbook l
WHERE l.Idnum = :p1;
