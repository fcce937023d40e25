-- The pending request of an exam: a row of the ward log book for the
-- admission, exam and department that is still pending (blank record status,
-- neither processed nor resulted; a cancelled row has the status "R"), the
-- latest one. :p1 admission number, :p2 exam code, :p3 department code.
SELECT Requestdate, ItemName, RequestBy FROM STATION..tbNurseLogBook
WHERE idnum = :p1 AND ItemID = :p2 AND RevenueID = :p3
  AND (RecordStatus = '' OR RecordStatus = ' ') AND ProcessDate IS NULL AND ResultDate IS NULL
ORDER BY Requestdate DESC
LIMIT 1;
