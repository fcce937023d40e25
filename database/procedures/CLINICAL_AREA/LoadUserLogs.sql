-- The department audit lines of department :p3 from the date :p1 to the date :p2 (both whole
-- days), of the employee :p4 (any letter case; empty: every employee), oldest first.
SELECT l.TransDate AS TransDate, l.Remarks AS Remarks
FROM CLINICAL_AREA..tbUserLogs l
WHERE l.DeptID = :p3
  AND date(l.TransDate) BETWEEN date(:p1) AND date(:p2)
  AND (TRIM(COALESCE(:p4, '')) = '' OR l.UserID = TRIM(:p4) COLLATE NOCASE)
ORDER BY l.TransDate;
