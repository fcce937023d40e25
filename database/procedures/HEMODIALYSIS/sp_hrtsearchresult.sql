-- The readings of a heart-station examination for its report row: :p1 the
-- kind letter ('E' ECG, 'R' pulmonary), :p2 the transaction number. ECG
-- readings for 'E', pulmonary ones for 'R'; any other letter finds nothing.
SELECT rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, qt_inter, interpret, ExamTime, ResidentID, bp,
       WT, Transtime, Height, result
FROM STATION..tbNurseHeartResult
WHERE RequestNum = :p2 AND :p1 IN ('E', 'R') AND COALESCE(RecordStatus, '') <> 'R';
