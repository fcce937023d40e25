-- The out-patient row of a person for the discharge-order printout (:p1
-- hospital number): the names of the patient master and the date-time of the
-- person's latest visit that is not revoked. No visit gives no row.
SELECT m.LastName AS LastName, m.FirstName AS FirstName, m.MiddleName AS MiddleName, o.AdmDate AS "admission date"
FROM PATIENT_DATA..tbOutPatient o
JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.Hospnum
WHERE o.Hospnum = :p1 AND COALESCE(o.OPDStatus, '') <> 'R'
ORDER BY o.AdmDate DESC, o.Idnum DESC
LIMIT 1;
