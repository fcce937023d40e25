-- The laboratory requests of a user's last save for one admission, to put on
-- the request form: each stat request of the user with the ward request of
-- the admission it was saved with (same exam, same request date-time).
-- SpecimenID is the exam's first listed specimen. :p1 admission number,
-- :p2 user code, :p3 unused.
SELECT s.Stat AS Stat, s.SectionID AS SectionID, s.ExamID AS ExamID,
       (SELECT MIN(sp.SpecimenID) FROM BUILD_FILE..tbcoLabSpecimenExam sp WHERE sp.LabExamID = s.ExamID) AS SpecimenID,
       c.Requestnum AS RequestNum
FROM STATION..tbNurse_StatRequest s
JOIN STATION..tbNurseCommunicationFile c
  ON c.IDNum = :p1 AND c.RevenueID = 'LB' AND c.ItemID = s.ExamID AND COALESCE(c.RecordStatus, '') = ''
 AND strftime('%Y-%m-%d %H:%M:%S', c.RequestDate) = strftime('%Y-%m-%d %H:%M:%S', s.RequestDate)
WHERE s.UserID = :p2
ORDER BY s.rowid;
