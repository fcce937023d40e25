-- The cash information of a walk-in patient (:p1 hospital number): the date of
-- the patient's latest live cash entry as AdmDate. No row without one.
SELECT MAX(c.TransDate) AS AdmDate
FROM HEMODIALYSIS..tbHemoCashPatient c
WHERE c.HospNum = :p1 AND COALESCE(c.RecordStatus, '') <> 'R'
HAVING MAX(c.TransDate) IS NOT NULL;
