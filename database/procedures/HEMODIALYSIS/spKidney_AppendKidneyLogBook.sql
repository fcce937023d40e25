-- Appends one requested item to the unit's log book, values as given.
-- :p1 hospital number, :p2 admission number, :p3 patient type, :p4 item code,
-- :p5 amount, :p6 quantity, :p7 dosage, :p8 section, :p9 request date-time
-- (a date-time, or the text "MM/DD/YYYY HH:MM:SS AM/PM"), :p10 department ("PH", "CS", an exam's),
-- :p11 doctor, :p12 unnamed, :p13 requesting user, :p14 remarks, :p15 item
-- description, :p16 requesting station's department, :p17 stat flag "Y"/"N",
-- :p18 item-kind flag, :p19 request number (left out: none).
-- An exam (any department but "PH" and "CS") also goes to the ward: a
-- pending row of the ward log book, which the request lists and the pending
-- check read, and its communication row, which the request form reads.
INSERT INTO HEMODIALYSIS..tbHemodialysisLogbook (HospNum, Idnum, PatientType, ItemID, Amount, Quantity, Dosage,
    SectionID, RequestDate, RevenueID, DoctorID, Extra12, UserID, Remarks, ItemDescription, DepartmentCode, StatFlag,
    ItemKind, RefNum)
VALUES (:p1, :p2, :p3, :p4, CASE WHEN TRIM(COALESCE(:p5, '')) = '' THEN NULL ELSE CAST(:p5 AS NUMERIC) END,
    CASE WHEN TRIM(COALESCE(:p6, '')) = '' THEN NULL ELSE CAST(:p6 AS NUMERIC) END, :p7, :p8,
    CASE WHEN substr(:p9, 5, 1) = '-' THEN :p9 ELSE COALESCE(
        substr(:p9, 7, 4) || '-' || substr(:p9, 1, 2) || '-' || substr(:p9, 4, 2) || ' ' ||
        printf('%02d', (CAST(substr(:p9, 12, 2) AS INTEGER) % 12) + CASE WHEN upper(substr(:p9, 21, 2)) = 'PM' THEN 12 ELSE 0 END) ||
        substr(:p9, 14, 6), :p9) END,
    :p10, :p11, :p12, :p13, :p14, :p15, :p16, :p17, :p18, :p19);
INSERT INTO STATION..tbNurseLogBook (hospnum, idnum, ItemID, RevenueID, ItemName, Quantity, RequestBy, Requestdate,
    RecordStatus, Remarks, RequestNum, Amount, DoctorID, PatientType)
SELECT HospNum, Idnum, ItemID, RevenueID, ItemDescription, Quantity, UserID, RequestDate, '', Remarks, RefNum, Amount,
    DoctorID, PatientType
FROM HEMODIALYSIS..tbHemodialysisLogbook
WHERE rowid = (SELECT MAX(rowid) FROM HEMODIALYSIS..tbHemodialysisLogbook) AND COALESCE(RevenueID, '') NOT IN ('PH', 'CS');
INSERT INTO STATION..tbNurseCommunicationFile (IDNum, HospNum, RevenueID, ItemID, ItemName, SectionID, StatFlag,
    RecordStatus, Requestnum, RequestDate, RequestBy)
SELECT Idnum, HospNum, RevenueID, ItemID, ItemDescription, SectionID, StatFlag, '', COALESCE(RefNum, ''), RequestDate,
    UserID
FROM HEMODIALYSIS..tbHemodialysisLogbook
WHERE rowid = (SELECT MAX(rowid) FROM HEMODIALYSIS..tbHemodialysisLogbook) AND COALESCE(RevenueID, '') NOT IN ('PH', 'CS');
