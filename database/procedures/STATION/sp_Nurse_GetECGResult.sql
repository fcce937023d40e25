-- The ECG result of a heart-station examination (:p1 transaction
-- number) as its form reads it; nothing is changed.
SELECT RequestNum, ExamName, ResultDate, Findings, Interpretation
FROM STATION..tbNurseHeartResult
WHERE RequestNum = :p1 AND COALESCE(RecordStatus, '') <> 'R';
