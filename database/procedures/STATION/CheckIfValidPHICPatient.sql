-- A row when the admission has a valid national health insurance membership:
-- its hemodialysis registration (not revoked) carries an insurer number.
-- :p1 admission number.
SELECT IDnum FROM HEMODIALYSIS..tbHemoMaster
WHERE IDnum = :p1
  AND TRIM(COALESCE(MedicareID, '')) <> ''
  AND COALESCE(OPDStatus, '') <> 'R';
