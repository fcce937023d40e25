-- Stores one summary-of-medicines row of an admission, texts as given.
-- :p1 admission number, :p2 date ordered, :p3 drug name, :p4 dosage,
-- :p5 frequency, :p6 drug date, :p7 row number.
INSERT INTO HEMODIALYSIS..tbhemosummarymeds (idnum, DateOrdered, DrugName, Dosage, Frequency, DrugDate, RowNum)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7);
