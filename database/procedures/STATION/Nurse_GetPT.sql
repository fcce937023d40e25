-- The rehabilitation-medicine results of an admission (:p1 admission number),
-- newest first: reference and request numbers, examination, result date and
-- the three texts (result, initial evaluation, endorsement).
SELECT r.TransNum AS [REF. NO],
       r.RequestNum AS [REQ. NO],
       r.ExamName AS [EXAM. NAME],
       r.ResultDate AS [RESULT DATE],
       r.Result AS [result],
       r.InitialEvaluation AS [INITIALEVALUATION],
       r.Endorsement AS [Endorsement]
FROM STATION..tbNurseDeptResult r
WHERE r.IdNum = :p1 AND r.SectionCode = 'PT' AND COALESCE(r.RecordStatus, '') <> 'R'
ORDER BY r.ResultDate DESC, r.rowid DESC;
