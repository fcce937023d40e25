-- Marks a request cancelled: its rows in the unit's log book and in the ward
-- log book get "R". The caller reverses the request's live charges in the same
-- transaction first. :p1 request number.
UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET RecordStatus = 'R' WHERE RefNum = :p1;
UPDATE STATION..tbNurseLogBook SET RecordStatus = 'R' WHERE RequestNum = :p1;
