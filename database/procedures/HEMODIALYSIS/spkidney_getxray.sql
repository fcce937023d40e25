-- The released x-ray results of a patient (:p1 hospital number), newest
-- first: one row per examination result with its radiologist's names, the
-- interpretation as rich-text markup and the admission number of the result.
SELECT r.TransNum AS [TRANS. NO],
       r.ExamName AS [EXAM. NAME],
       r.TransDate AS [TRANS. DATE],
       r.ResultDate AS [RESULT DATE],
       d.LastName AS [DR. LASTNAME],
       d.FirstName AS [DR. FIRSTNAME],
       d.MiddleName AS [Dr. MiddleName],
       r.Interpretation AS [INTERPRETATION],
       r.IdNum AS [IdNum]
FROM HEMODIALYSIS..tbKidneyRadioResult r
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.DoctorID
WHERE r.HospNum = :p1 AND r.SectionCode = 'XR' AND COALESCE(r.RecordStatus, '') <> 'R'
ORDER BY r.TransDate DESC, r.rowid DESC;
