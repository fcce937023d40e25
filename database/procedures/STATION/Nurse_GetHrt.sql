-- The heart-station examinations of an admission (:p1 admission number) in
-- the order they were requested: request number, examination, dates, form
-- letter and the codes of the attending doctor and the cardiologist.
SELECT RequestNum AS [REQUEST NO.],
       ExamName AS [EXAMINATION NAME],
       TransDate AS [TRANS. DATE],
       ResultDate AS [RESULT DATE],
       Form AS [Form],
       AttendingDoctorID AS [ATTN. DOCTOR],
       CardiologistID AS [CARDIOLOGIST]
FROM STATION..tbNurseHeartResult
WHERE IdNum = :p1 AND COALESCE(RecordStatus, '') <> 'R'
ORDER BY TransDate, rowid;
