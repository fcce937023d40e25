-- A row when the stock item has a classification type. :p1 item code.
SELECT ItemID, ClassificationType FROM HEMODIALYSIS..tbHemoItemClassification
WHERE ItemID = :p1 AND TRIM(COALESCE(ClassificationType, '')) <> '';
