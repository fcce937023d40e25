-- Logs that a validated user allowed the registration of a person with unpaid
-- old accounts. :p1 hospital number, :p2 the validated user's ID.
INSERT INTO PATIENT_DATA..tbAdmitWithBalanceLogs (HospNum, UserID, LogDate) VALUES (:p1, :p2, GETDATE());
