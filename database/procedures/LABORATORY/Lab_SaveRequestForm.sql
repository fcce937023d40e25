-- Adds one request to the laboratory request form. :p1 station ("NS"),
-- :p2 exam, :p3 specimen, :p4 user, :p5 section, :p6 requested by,
-- :p7 "STAT"/"ROUTINE", :p8 account number, :p9 request number, :p10 doctor,
-- :p11 request date-time (or its text "MM/DD/YYYY HH:MM:SS AM/PM"), :p12 encoded by.
INSERT INTO LABORATORY..tbLabRequestForm (StationID, ExamID, SpecimenID, UserID, SectionID, RequestedBy, Priority,
    AccountNum, RequestNum, DoctorID, RequestDate, EncodedBy)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10,
    CASE WHEN substr(:p11, 5, 1) = '-' THEN :p11 ELSE COALESCE(
        substr(:p11, 7, 4) || '-' || substr(:p11, 1, 2) || '-' || substr(:p11, 4, 2) || ' ' ||
        printf('%02d', (CAST(substr(:p11, 12, 2) AS INTEGER) % 12) + CASE WHEN upper(substr(:p11, 21, 2)) = 'PM' THEN 12 ELSE 0 END) ||
        substr(:p11, 14, 6), :p11) END,
    :p12);
