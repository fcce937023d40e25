-- A person's out-patient consultations, latest first. :p1 hospital number.
-- The first column is the visit's key (the viewer hides it).
SELECT o.Idnum AS IdNum, o.Idnum AS "OPD No.",
       CASE WHEN o.AdmDate IS NULL THEN '' ELSE strftime('%m/%d/%Y', o.AdmDate) END AS "Date",
       COALESCE(d.LastName || ', ' || d.FirstName, COALESCE(o.DoctorID1, '')) AS "Doctor",
       COALESCE(h.chiefcomplaints, '') AS "Chief Complaints",
       COALESCE(h.findings, '') AS "Findings"
FROM PATIENT_DATA..tbOutPatient o
LEFT JOIN PATIENT_DATA..tbOutPatientHistory h ON h.idnum = o.Idnum
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.DoctorID1
WHERE o.Hospnum = :p1 AND COALESCE(o.OPDStatus, '') <> 'R'
ORDER BY o.AdmDate DESC;
