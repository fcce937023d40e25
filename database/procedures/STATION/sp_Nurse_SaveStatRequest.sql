-- Keeps a laboratory order for the request form under its user.
-- :p1 exam code, :p2 request type ("0"), :p3 section, :p4 user, :p5 stat flag
-- "Y"/"N", :p6 requesting department, :p7 request date-time
-- (a date-time, or its text "MM/DD/YYYY HH:MM:SS AM/PM").
INSERT INTO STATION..tbNurse_StatRequest (ExamID, RequestType, SectionID, UserID, Stat, DepartmentCode, RequestDate)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6,
    CASE WHEN substr(:p7, 5, 1) = '-' THEN :p7 ELSE COALESCE(
        substr(:p7, 7, 4) || '-' || substr(:p7, 1, 2) || '-' || substr(:p7, 4, 2) || ' ' ||
        printf('%02d', (CAST(substr(:p7, 12, 2) AS INTEGER) % 12) + CASE WHEN upper(substr(:p7, 21, 2)) = 'PM' THEN 12 ELSE 0 END) ||
        substr(:p7, 14, 6), :p7) END);
