-- Registers a walk-in cash patient in the patient master under the next
-- walk-in number ("W" and seven digits), where the cash patient search finds it
-- among the walk-ins. :p1 last name, :p2 first name, :p3 middle name,
-- :p4 street and house number, :p5 barangay, :p6 town (zip) code, :p7 birth
-- date (Null when blank), :p8 age (free text, kept when it is a whole number),
-- :p9 sex "M" or "F", :p10 civil-status code. Empty codes are stored as Null.
INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay, ZipCode,
                                    BirthDate, Age, Sex, CivilStatus)
SELECT 'W' || printf('%07d', COALESCE(MAX(CAST(substr(HospNum, 2) AS INTEGER)), 0) + 1),
       :p1, :p2, :p3, :p4, :p5, NULLIF(:p6, ''), :p7,
       CASE WHEN TRIM(:p8) <> '' AND TRIM(:p8) NOT GLOB '*[^0-9]*' THEN CAST(TRIM(:p8) AS INTEGER) END,
       :p9, NULLIF(:p10, '')
FROM PATIENT_DATA..tbMaster
WHERE HospNum LIKE 'W%' AND substr(HospNum, 2) NOT GLOB '*[^0-9]*';
