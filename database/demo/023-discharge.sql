-- Discharge results and dispositions, and a discharge notice of GLORIA DE LEON
-- (5003B, billed), waiting for billing's clearance.
INSERT INTO PATIENT_DATA..tbAdmResult (ResultID, Result, Status) VALUES
    ('1', 'Recovered', 1), ('2', 'Improved', 1), ('3', 'Unimproved', 1), ('4', 'Died', 1), ('5', 'Not Treated', 0);
INSERT INTO PATIENT_DATA..tbAdmDisposition (DispositionID, Disposition, Status) VALUES
    ('1', 'Discharged', 1), ('2', 'Transferred', 1), ('3', 'Home Against Medical Advice', 1), ('4', 'Absconded', 1),
    ('5', 'Expired', 1);
INSERT INTO HEMODIALYSIS..tbKidneyDischargeNotice (IdNum, HospNum, PatientName, RoomID, DischargeNurse, NoticeDate,
    OrderedDate, BillUpTo, FinalDiagnosis, MedicalFees, Remarks, RecordStatus)
SELECT '5003B', '10020372', 'DE LEON ,GLORIA BAUTISTA', 'OPD', 'NURSE', '2026-02-28 10:40:00', '2026-02-28 10:00:00',
    '2026-02-28 00:00:00', 'CHRONIC KIDNEY DISEASE STAGE 5', 'DR. SALAZAR 1500.00', 'FOR HOME DIALYSIS PLAN', 'F'
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE IdNum = '5003B');
