-- The numbered request forms of an admission and kind, newest first.
-- :p1 admission number, :p2 request kind ("PH" or "CS").
SELECT l.RefNum AS "Request.#", MIN(l.RequestDate) AS RequestDate,
    TRIM(COALESCE(MAX(m.LastName), '') || ', ' || COALESCE(MAX(m.FirstName), '')) AS PatientName,
    MAX(l.HospNum) AS HostNum, l.Idnum AS Idnum,
    MAX(CASE WHEN d.DoctorID IS NULL THEN NULL
        ELSE TRIM(COALESCE(d.FirstName, '') || ' ' || COALESCE(d.LastName, '')) END) AS DoctorName
FROM HEMODIALYSIS..tbHemodialysisLogbook l
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = l.HospNum
LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = l.DoctorID
WHERE l.Idnum = :p1 AND l.RevenueID = :p2 AND TRIM(COALESCE(l.RefNum, '')) <> ''
  AND COALESCE(l.RecordStatus, '') <> 'R'
GROUP BY l.Idnum, l.RefNum
ORDER BY MIN(l.RequestDate) DESC, l.RefNum DESC;
