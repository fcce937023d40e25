-- Stores or replaces the discharge notice of an admission for billing.
-- :p1 admission number, :p2 patient name, :p3 sending user (the discharge
-- nurse), :p4 notice date-time, :p5 order date-time, :p6 bill-up-to date-time,
-- :p7 operation date-time (each date Null when not given), :p8 final
-- diagnosis, :p9 operation procedure, :p10 medical fees, :p11 remarks,
-- :p12 record status ("S" saved, "F" final). A final notice is never
-- replaced. The hospital number and the room come from the registration and
-- the admission (an out-patient visit is in room "OPD"). A clearance already
-- given stays.
INSERT INTO HEMODIALYSIS..tbKidneyDischargeNotice (IdNum, HospNum, PatientName, RoomID, DischargeNurse, NoticeDate,
    OrderedDate, BillUpTo, OperationDate, FinalDiagnosis, Procedures, MedicalFees, Remarks, RecordStatus)
SELECT :p1,
       (SELECT MAX(h.Hospnum) FROM HEMODIALYSIS..tbHemoMaster h WHERE h.IDnum = :p1),
       :p2,
       COALESCE((SELECT MAX(p.Roomid) FROM PATIENT_DATA..tbPatient p WHERE p.Idnum = :p1),
                CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbOutPatient o WHERE o.Idnum = :p1) THEN 'OPD' END),
       :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12
WHERE true
ON CONFLICT (IdNum) DO UPDATE SET
    PatientName = excluded.PatientName,
    DischargeNurse = excluded.DischargeNurse,
    NoticeDate = excluded.NoticeDate,
    OrderedDate = excluded.OrderedDate,
    BillUpTo = excluded.BillUpTo,
    OperationDate = excluded.OperationDate,
    FinalDiagnosis = excluded.FinalDiagnosis,
    Procedures = excluded.Procedures,
    MedicalFees = excluded.MedicalFees,
    Remarks = excluded.Remarks,
    RecordStatus = excluded.RecordStatus
WHERE COALESCE(tbKidneyDischargeNotice.RecordStatus, '') <> 'F';
