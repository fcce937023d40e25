-- The pending requests of an admission (:p1 admission number): requested
-- exams of the ward log book that are not cancelled and have no result yet.
SELECT idnum AS IdNum, ItemID AS ItemID, ItemName AS ItemName, Requestdate AS RequestDate,
       ProcessDate AS ProcessDate
FROM STATION..tbNurseLogBook
WHERE idnum = :p1 AND (RecordStatus = '' OR RecordStatus = ' ') AND ResultDate IS NULL
ORDER BY Requestdate;
