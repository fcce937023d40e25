-- The requesting doctor of an admission. :p1 admission number. An outpatient
-- visit gives its DoctorID1, an in-patient admission its attendingdr1; Doctor is
-- the doctor's first and last name (Null when the doctor is not in the master file).
SELECT o.DoctorID1 AS DoctorID1, NULL AS attendingdr1,
    CASE WHEN d.DoctorID IS NULL THEN NULL
         ELSE TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, '')) END AS Doctor
FROM PATIENT_DATA..tbOutPatient o
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = o.DoctorID1
WHERE o.Idnum = :p1
UNION ALL
SELECT NULL AS DoctorID1, p.AttendingDr1 AS attendingdr1,
    CASE WHEN d.DoctorID IS NULL THEN NULL
         ELSE TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, '')) END AS Doctor
FROM PATIENT_DATA..tbPatient p
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = p.AttendingDr1
WHERE p.Idnum = :p1;
