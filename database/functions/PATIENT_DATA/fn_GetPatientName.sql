-- The display name of a person: "LAST, FIRST MIDDLE". :p1 hospital number.
SELECT TRIM(TRIM(COALESCE(LastName, '')) || ', ' || TRIM(COALESCE(FirstName, '')) || ' ' || TRIM(COALESCE(MiddleName, '')))
FROM PATIENT_DATA..tbMaster WHERE HospNum = :p1;
