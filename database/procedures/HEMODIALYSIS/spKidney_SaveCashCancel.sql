-- Cancels a paid cash reference (:p1) under its patient class (:p2, 'B' or 'I'):
-- the cash communication row is marked cancelled ('C', with the class) and the
-- hemodialysis cash exams paid under it are revoked ('R').
UPDATE BILLING..tbCashCommunication
SET RecordStatus = 'C',
    CancelClass = :p2
WHERE refnum = :p1;

UPDATE HEMODIALYSIS..tbHemoCashPatient
SET RecordStatus = 'R'
WHERE ORNumber = :p1;
