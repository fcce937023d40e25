-- The complete address of a person: house and street, barangay and zip code. :p1 hospital number.
SELECT TRIM(TRIM(COALESCE(HouseStreet, '')) || ' ' || TRIM(COALESCE(Barangay, '')) || ' ' || TRIM(COALESCE(ZipCode, '')))
FROM PATIENT_DATA..tbMaster WHERE HospNum = :p1;
