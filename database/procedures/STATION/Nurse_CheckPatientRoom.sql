-- The room the ward system has the admission in, when it is not the room
-- given: one row (RoomID, StationID) means the patient has moved.
-- :p1 admission number, :p2 hospital number, :p3 the room shown.
SELECT p.Roomid AS RoomID, r.StationID AS StationID
FROM PATIENT_DATA..tbPatient p
LEFT JOIN BUILD_FILE..tbcoroom r ON r.roomid = p.Roomid
WHERE p.Idnum = :p1 AND p.HospNum = :p2 AND p.DcrDate IS NULL
  AND TRIM(COALESCE(p.Roomid, '')) <> '' AND TRIM(p.Roomid) <> TRIM(COALESCE(:p3, ''))
LIMIT 1;
