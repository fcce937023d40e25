-- Billing's late-charge bookkeeping after receivable charges are saved.
-- :p1 the admission number, :p2 '0'. Billing keeps nothing of it on the
-- embedded database: the admission is checked to exist and nothing changes.
SELECT COUNT(*) AS Found FROM (
    SELECT Idnum FROM PATIENT_DATA..tbPatient WHERE Idnum = :p1
    UNION ALL
    SELECT Idnum FROM PATIENT_DATA..tbOutPatient WHERE Idnum = :p1
);
