-- Issues a new hospital number: the highest all-digit hospital number of the
-- patient master plus one, as eight digits, in the output column HospNum. It
-- only reads; the caller draws it inside the transaction that inserts the
-- person, under the write lock, and the unique key of tbMaster refuses a
-- number taken twice.
SELECT printf('%08d', COALESCE(MAX(CAST(HospNum AS INTEGER)), 0) + 1) AS HospNum
FROM PATIENT_DATA..tbMaster
WHERE HospNum <> '' AND HospNum NOT GLOB '*[^0-9]*' AND LENGTH(HospNum) <= 8;
