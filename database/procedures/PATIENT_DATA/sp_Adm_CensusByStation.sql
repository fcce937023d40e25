-- Prepares the census by station (CensusByStation_ZEB.rpt): the unit's
-- patients registered on or before the day and not discharged before it, by
-- the nursing station of an in-patient's room ("OPD" for a visit).
-- :p1 the day (a date, or the text 'yyyy/mm/dd'), :p2 the department code.
DELETE FROM REPORTS..tbCensusByStation WHERE DepartmentID = :p2;
INSERT INTO REPORTS..tbCensusByStation (CensusDate, DepartmentID, StationID, IdNum, HospNum, PatientName, RoomID,
    PatientType, AdmDate, Company, Address1)
SELECT replace(:p1, '/', '-'), :p2,
       COALESCE(r.StationID, 'OPD'), h.IDnum, h.Hospnum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, '')) || ' ' || TRIM(COALESCE(m.MiddleName, '')),
       COALESCE(p.Roomid, 'OPD'), h.PatientType, h.HemoAdmDate,
       (SELECT MAX(i.Company) FROM PATIENT_DATA..tbHospitalInfo i), (SELECT MAX(i.Address1) FROM PATIENT_DATA..tbHospitalInfo i)
FROM HEMODIALYSIS..tbHemoMaster h
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.Hospnum
LEFT JOIN PATIENT_DATA..tbPatient p ON p.Idnum = h.IDnum
LEFT JOIN BUILD_FILE..tbcoroom r ON r.roomid = p.Roomid
WHERE COALESCE(h.OPDStatus, '') <> 'R'
  AND date(h.HemoAdmDate) <= replace(:p1, '/', '-')
  AND (h.Dcrdate IS NULL OR h.Dcrdate >= replace(:p1, '/', '-'));
