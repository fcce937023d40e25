-- Records a new walk-in cash patient in the patient master under the next
-- walk-in number ("W" and seven digits). :p1 last name, :p2 first name,
-- :p3 middle name, :p4 civil-status code, :p5 sex, :p6 birth date (free text),
-- :p7 age (free text), :p8 house and street, :p9 barangay, :p10 zip code.
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, CivilStatus, Sex, BirthDate, Age,
                                    HouseStreet, Barangay, ZipCode)
SELECT 'W' || printf('%07d', COALESCE(MAX(CAST(substr(HospNum, 2) AS INTEGER)), 0) + 1),
       :p1, :p2, :p3, :p4, :p5, NULLIF(:p6, ''), CASE WHEN TRIM(:p7) GLOB '[0-9]*' THEN CAST(:p7 AS INTEGER) END,
       :p8, :p9, :p10
FROM PATIENT_DATA..tbMaster
WHERE HospNum LIKE 'W%' AND substr(HospNum, 2) NOT GLOB '*[^0-9]*';
