-- Stores one summary-of-medicines row of an admission, texts as given.
-- :p1 admission number, :p2 date ordered, :p3 drug name, :p4 dosage,
-- :p5 frequency, :p6 drug date, :p7 row number. The two dates come as dates or
-- date-times and are kept as the grid shows them ("MM/DD/YYYY HH:MM:SS AM");
-- other text is kept as given.
INSERT INTO HEMODIALYSIS..tbhemosummarymeds (idnum, DateOrdered, DrugName, Dosage, Frequency, DrugDate, RowNum)
VALUES (:p1,
    CASE WHEN substr(:p2, 5, 1) <> '-' THEN :p2
         WHEN length(:p2) <= 10 THEN substr(:p2, 6, 2) || '/' || substr(:p2, 9, 2) || '/' || substr(:p2, 1, 4)
         ELSE substr(:p2, 6, 2) || '/' || substr(:p2, 9, 2) || '/' || substr(:p2, 1, 4) || ' ' ||
              printf('%02d', (CAST(substr(:p2, 12, 2) AS INTEGER) + 11) % 12 + 1) || ':' || substr(:p2, 15, 2) || ':' ||
              substr(:p2, 18, 2) || CASE WHEN CAST(substr(:p2, 12, 2) AS INTEGER) < 12 THEN ' AM' ELSE ' PM' END END,
    :p3, :p4, :p5,
    CASE WHEN substr(:p6, 5, 1) <> '-' THEN :p6
         WHEN length(:p6) <= 10 THEN substr(:p6, 6, 2) || '/' || substr(:p6, 9, 2) || '/' || substr(:p6, 1, 4)
         ELSE substr(:p6, 6, 2) || '/' || substr(:p6, 9, 2) || '/' || substr(:p6, 1, 4) || ' ' ||
              printf('%02d', (CAST(substr(:p6, 12, 2) AS INTEGER) + 11) % 12 + 1) || ':' || substr(:p6, 15, 2) || ':' ||
              substr(:p6, 18, 2) || CASE WHEN CAST(substr(:p6, 12, 2) AS INTEGER) < 12 THEN ' AM' ELSE ' PM' END END,
    :p7);
