-- Stores the certificate notes of a patient (one row per hospital number).
-- :p1 hospital number, :p2 notes.
DELETE FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = :p1;
INSERT INTO HEMODIALYSIS..tbHemoCertificate (Hospnum, Remarks) VALUES (:p1, :p2);
