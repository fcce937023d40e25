-- Whether an admission is priced as a special patient: isSpecial of its row in
-- tbNurseSpecialPatient (1 or '9' special, 0 ordinary); 0 for any other known
-- admission or visit; no row for an unknown admission number.
-- :p1 admission number, :p2 in/out type (not needed here: the number says
-- which table holds it).
SELECT isSpecial FROM STATION..tbNurseSpecialPatient WHERE IdNum = :p1
UNION ALL
SELECT 0 AS isSpecial FROM PATIENT_DATA..tbPatient
WHERE Idnum = :p1 AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseSpecialPatient WHERE IdNum = :p1)
UNION ALL
SELECT 0 AS isSpecial FROM PATIENT_DATA..tbOutPatient
WHERE Idnum = :p1 AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseSpecialPatient WHERE IdNum = :p1);
