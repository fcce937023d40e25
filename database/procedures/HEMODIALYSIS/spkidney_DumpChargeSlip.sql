-- Gives the line of the charge-print work table that spKidney_GlobalDumpChargeSlip
-- added last for the item its package code, name and amount ('' and 0 on
-- entered lines).
-- :p1 item (department and code), :p2 particular, :p3 quantity, :p4 amount,
-- :p5 package code, :p6 package name, :p7 package amount (a plain number).
UPDATE HEMODIALYSIS..tbkidneychargeprint
SET PackageCode = :p5, PackageName = :p6,
    PackageAmount = CASE WHEN TRIM(COALESCE(:p7, '')) = '' THEN 0 ELSE CAST(:p7 AS NUMERIC) END
WHERE rowid = (SELECT MAX(p.rowid) FROM HEMODIALYSIS..tbkidneychargeprint p
               WHERE p.ItemCode = :p1 AND COALESCE(p.Particular, '') = COALESCE(:p2, ''));
