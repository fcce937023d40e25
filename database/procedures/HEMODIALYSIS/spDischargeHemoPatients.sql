-- The final discharge of a hemodialysis registration. :p1 hospital number,
-- :p2 admission number, :p3 discharge date-time, :p4 the validated user,
-- :p5 result ID, :p6 disposition ID, :p7 discharge mode ("1" to "6" or
-- empty), :p8 remarks, :p9 transfer to, :p10 date-time of death (Null when
-- the patient did not die). Stamps the registration's discharge date (an open,
-- not revoked registration only) and records the discharge's details. The
-- result is the number of registrations discharged.
CREATE TEMP TABLE IF NOT EXISTS _discharged(n INTEGER);
DELETE FROM temp._discharged;
UPDATE HEMODIALYSIS..tbHemoMaster
SET Dcrdate = :p3
WHERE Hospnum = :p1 AND IDnum = :p2 AND Dcrdate IS NULL AND COALESCE(OPDStatus, '') <> 'R';
INSERT INTO temp._discharged VALUES (changes());
INSERT INTO HEMODIALYSIS..tbHemoDischarge (HospNum, IdNum, DcrDate, UserID, ResultID, DispositionID, DischargeMode,
    Remarks, TransferTo, DeathDate, TransDate)
SELECT :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, GETDATE()
FROM temp._discharged WHERE n > 0;
SELECT n AS Discharged FROM temp._discharged;
