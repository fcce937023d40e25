-- Revokes a cash assessment that the cashier has not processed: every line of
-- the assessment number is marked revoked ('R') with the user and the time,
-- provided the listed line belongs to it and no line bears an O.R. number.
-- :p1 transaction number of the listed line, :p2 assessment number,
-- :p3 hospital number of the line, :p4 validated user.
UPDATE BILLING..tbCashAssessment
SET RecordStatus = 'R', RevokedBy = :p4, RevokedDate = GETDATE()
WHERE Refnum = :p2
  AND COALESCE(RecordStatus, '') <> 'R'
  AND EXISTS (SELECT 1 FROM BILLING..tbCashAssessment t
              WHERE t.Refnum = :p2 AND COALESCE(CAST(t.TransNum AS TEXT), '') = TRIM(COALESCE(:p1, ''))
                AND COALESCE(t.HospNum, '') = COALESCE(:p3, ''))
  AND NOT EXISTS (SELECT 1 FROM BILLING..tbCashAssessment p
                  WHERE p.Refnum = :p2 AND TRIM(COALESCE(p.ORNumber, '')) <> '');
