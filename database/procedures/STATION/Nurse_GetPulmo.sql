-- The pulmonary results of an admission (:p1 admission number), newest
-- first: transaction number, examination, dates, the doctor's names and the
-- interpretation as plain text.
SELECT r.TransNum AS [TRANS. NO.],
       r.ExamName AS [EXAM. NAME],
       r.TransDate AS [TRANS. DATE],
       r.ResultDate AS [RESULT DATE],
       d.LastName AS [DR. LASTNAME],
       d.FirstName AS [DR. FIRSTNAME],
       d.MiddleName AS [Dr. MiddleName],
       r.Interpretation AS [INTERPRETATION]
FROM STATION..tbNurseDeptResult r
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.DoctorID
WHERE r.IdNum = :p1 AND r.SectionCode = 'PA' AND COALESCE(r.RecordStatus, '') <> 'R'
ORDER BY r.ResultDate DESC, r.rowid DESC;
