-- Prepares the unit's diet list (DietList.RPT): every patient of the unit
-- whose registration is open and not revoked, with the room of an in-patient
-- ("OPD" for a visit) and the diet the ward has for the admission.
DELETE FROM HEMODIALYSIS..tbKidneyDietList;
INSERT INTO HEMODIALYSIS..tbKidneyDietList (IdNum, HospNum, PatientName, RoomID, PatientType, DietID, Diet)
SELECT h.IDnum, h.Hospnum,
       TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, '')) || ' ' || TRIM(COALESCE(m.MiddleName, '')),
       COALESCE((SELECT MAX(p.Roomid) FROM PATIENT_DATA..tbPatient p WHERE p.Idnum = h.IDnum), 'OPD'),
       h.PatientType,
       (SELECT MAX(d.DietID) FROM PATIENT_DATA..tbpatient2 d WHERE d.idnum = h.IDnum),
       (SELECT MAX(c.Diet) FROM PATIENT_DATA..tbpatient2 d JOIN BUILD_FILE..tbCoDiet c ON c.DietID = d.DietID
        WHERE d.idnum = h.IDnum)
FROM HEMODIALYSIS..tbHemoMaster h
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = h.Hospnum
WHERE h.Dcrdate IS NULL AND COALESCE(h.OPDStatus, '') <> 'R';
