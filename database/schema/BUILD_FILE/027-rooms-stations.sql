-- The room's name and the nursing stations, shown beside their codes in the
-- patient panels of the return windows (PatientCore.PatientLoader).
ALTER TABLE BUILD_FILE..tbcoroom ADD COLUMN Description TEXT;

CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoStation (
    StationID TEXT NOT NULL,
    Station TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS BUILD_FILE..ux_tbCoStation_ID ON tbCoStation (StationID);
CREATE INDEX IF NOT EXISTS BUILD_FILE..ix_tbcoroom_roomid ON tbcoroom (roomid);
