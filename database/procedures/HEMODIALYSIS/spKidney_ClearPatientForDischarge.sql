-- Billing's clearance of a discharge notice: :p1 admission number, :p2 the
-- clearing user, :p3 the clearing remarks. The clear date is the server's
-- clock; a notice cleared already keeps its first clearance.
UPDATE HEMODIALYSIS..tbKidneyDischargeNotice
SET ClearDate = GETDATE(), UserId = :p2, ClearRemarks = :p3
WHERE IdNum = :p1 AND ClearDate IS NULL AND COALESCE(RecordStatus, '') <> 'R';
