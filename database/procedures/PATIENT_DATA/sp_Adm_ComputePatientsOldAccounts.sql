-- The unpaid balance of a person's earlier accounts: one row with their sum
-- when the person has any, no row otherwise. :p1 hospital number.
SELECT SUM(Balance) AS Amount
FROM PATIENT_DATA..tbAdmOldAccounts
WHERE HospNum = :p1
GROUP BY HospNum;
