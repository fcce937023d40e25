-- The unit's log-book rows of the ward requests the workbench's demo holds
-- (JUAN DELA CRUZ 260140, MARIA SANTOS 260143, CORAZON DOMINGO 5001B, and the
-- unit's own two of LOURDES TORRES 260155): the exam request's save writes each
-- request to the unit's log book and copies it to the ward's, so the unit's row
-- carries what the ward row holds; a cancelled request is cancelled in both.
-- The physical-therapy session of 260155 was requested by another unit.
INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (HospNum, Idnum, PatientType, ItemID, Amount, Quantity, Dosage,
    RequestDate, RevenueID, DoctorID, UserID, Remarks, ItemDescription, DepartmentCode, StatFlag, ItemKind, RefNum,
    RecordStatus)
SELECT n.hospnum, n.idnum, m.PatientType, n.ItemID, n.Amount, n.Quantity, ' ', n.Requestdate, n.RevenueID,
       n.DoctorID, n.RequestBy, n.Remarks, n.ItemName, 'KS', 'N', '0', n.RequestNum,
       CASE WHEN n.RecordStatus = 'R' THEN 'R' END
FROM STATION..tbNurseLogBook n
JOIN HEMODIALYSIS..tbHemoMaster m ON m.IDnum = n.idnum
WHERE (n.idnum IN ('260140', '260143', '5001B') OR (n.idnum = '260155' AND n.ItemID IN ('CREA', '701')))
  AND n.RequestNum IS NULL AND n.RequestBy = 'DEMO'
  AND NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemodialysisLogbook l
                  WHERE l.Idnum = n.idnum AND l.ItemID = n.ItemID AND l.RequestDate = n.Requestdate);
