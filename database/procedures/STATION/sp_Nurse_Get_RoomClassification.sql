-- The rate class of a room. :p1 room code.
SELECT RoomClassID FROM BUILD_FILE..tbcoroom WHERE roomid = :p1;
