-- Updates a walk-in patient's personal data. :p1 hospital number, :p2 last,
-- :p3 first, :p4 middle name, :p5 birth date (a date, Null for none), :p6 age,
-- :p7 sex ('M', 'F'; '' keeps the stored one), :p8 civil-status code ('0' to
-- '5'; '6' or '' keeps the stored one), :p9 house and street, :p10 barangay,
-- :p11 zip code.
UPDATE PATIENT_DATA..tbMaster
SET LastName = :p2, FirstName = :p3, MiddleName = :p4,
    BirthDate = :p5,
    Age = CASE WHEN TRIM(COALESCE(:p6, '')) GLOB '[0-9]*' THEN CAST(:p6 AS INTEGER) END,
    Sex = CASE WHEN :p7 IN ('M', 'F') THEN :p7 ELSE Sex END,
    CivilStatus = CASE WHEN :p8 IN ('0', '1', '2', '3', '4', '5') THEN :p8 ELSE CivilStatus END,
    HouseStreet = :p9, Barangay = :p10, ZipCode = :p11
WHERE HospNum = :p1;
