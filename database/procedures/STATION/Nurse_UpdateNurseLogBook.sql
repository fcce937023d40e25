-- Cancels a pending request of the ward log book: the pending row of the
-- admission, exam, department and request date-time gets the record status "R",
-- the cancellation date-time and the user who cancelled it.
-- :p1 hospital number, :p2 admission number, :p3 exam code, :p4 department code,
-- :p5 request date-time, :p6 remarks (a blank), :p7 cancellation date-time,
-- :p8 validated user ID.
UPDATE STATION..tbNurseLogBook
SET RecordStatus = 'R', CancelDate = :p7, CancelBy = :p8, Remarks = :p6
WHERE idnum = :p2 AND ItemID = :p3 AND COALESCE(RevenueID, '') = COALESCE(:p4, '')
  AND strftime('%Y-%m-%d %H:%M:%f', Requestdate) = strftime('%Y-%m-%d %H:%M:%f', :p5)
  AND (RecordStatus = '' OR RecordStatus = ' ') AND ProcessDate IS NULL AND ResultDate IS NULL
  AND (hospnum IS NULL OR hospnum = :p1);
