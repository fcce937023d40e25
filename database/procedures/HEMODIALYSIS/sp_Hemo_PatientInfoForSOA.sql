-- The statement-of-account header of an admission (in-patient) or visit
-- (out-patient): account, patient, address, company, dates and times as
-- "mm/dd/yyyy" and "hh:mmAM/PM", room and room rate.
-- :p1 hospital number, :p2 admission number.
SELECT a.AccountNum AS AccountNum,
       m.LastName || ', ' || m.FirstName || CASE WHEN COALESCE(m.MiddleName, '') = '' THEN ''
                                                  ELSE ' ' || m.MiddleName END AS PatientName,
       m.HouseStreet AS Address1,
       m.Barangay AS Address2,
       (SELECT MAX(c.Company) FROM BUILD_FILE..tbCoCompany c WHERE c.AccountNum = a.AccountNum) AS Company,
       a.HospNum AS HospNum,
       strftime('%m/%d/%Y', a.AdmDate) AS AdmDate,
       strftime('%m/%d/%Y', a.DcrDate) AS DcrDate,
       a.RoomID AS RoomID,
       NULL AS RoomRate,
       CASE WHEN a.AdmDate IS NULL THEN NULL ELSE
           printf('%02d:%s%s', (CAST(strftime('%H', a.AdmDate) AS INTEGER) + 11) % 12 + 1, strftime('%M', a.AdmDate),
                  CASE WHEN CAST(strftime('%H', a.AdmDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END) END AS AdmTime,
       CASE WHEN a.DcrDate IS NULL THEN NULL ELSE
           printf('%02d:%s%s', (CAST(strftime('%H', a.DcrDate) AS INTEGER) + 11) % 12 + 1, strftime('%M', a.DcrDate),
                  CASE WHEN CAST(strftime('%H', a.DcrDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END) END AS DcrTime,
       strftime('%m/%d/%Y', a.BillingDate) AS BillDate,
       CASE WHEN a.BillingDate IS NULL THEN NULL ELSE
           printf('%02d:%s%s', (CAST(strftime('%H', a.BillingDate) AS INTEGER) + 11) % 12 + 1,
                  strftime('%M', a.BillingDate),
                  CASE WHEN CAST(strftime('%H', a.BillingDate) AS INTEGER) < 12 THEN 'AM' ELSE 'PM' END) END AS billTime
FROM (SELECT p.HospNum AS HospNum, p.Idnum AS IdNum, p.AccountNum AS AccountNum, p.AdmDate AS AdmDate,
             p.DcrDate AS DcrDate, p.BillingDate AS BillingDate, p.Roomid AS RoomID
      FROM PATIENT_DATA..tbPatient p WHERE p.HospNum = :p1 AND p.Idnum = :p2
      UNION ALL
      SELECT o.Hospnum, o.Idnum, o.AccountNum, o.AdmDate, o.DcrDate, o.BillingDate, 'OPD'
      FROM PATIENT_DATA..tbOutPatient o WHERE o.Hospnum = :p1 AND o.Idnum = :p2) a
LEFT JOIN PATIENT_DATA..tbMaster m ON m.HospNum = a.HospNum;
