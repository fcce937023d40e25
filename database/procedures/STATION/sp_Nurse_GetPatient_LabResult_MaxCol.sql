-- The day span of an admission's laboratory table (:p1 admission number):
-- maxcol, the days from the first result's day to the last one's, and
-- StartDate, the first day. No result gives a Null maxcol.
SELECT CAST(julianday(date(MAX(ResultDate))) - julianday(date(MIN(ResultDate))) AS INTEGER) + 1 AS maxcol,
       date(MIN(ResultDate)) AS StartDate
FROM STATION..tbNurseLabResult
WHERE IdNum = :p1 AND COALESCE(RecordStatus, '') <> 'R' AND ResultDate IS NOT NULL;
