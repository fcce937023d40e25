-- The items of one admission package in their order: a column the pickers
-- never read, then item code, department, description, quantity, line
-- amount, stock location ('' when none) and mark ("1" selected, "2" unused).
-- Asked with the station's number, a ninth value follows for the Location
-- column of the charge entry grid: the package's description; asked without,
-- it is empty.
-- :p1 package code, :p2 the station's number (15) or none.
SELECT i.LineNo AS LineNo, i.ItemID AS ItemID, i.RevenueID AS RevenueID, i.Description AS Description,
       i.Quantity AS Quantity, i.Amount AS Amount, COALESCE(i.LocationID, '') AS LocationID,
       COALESCE(i.ItemMark, '1') AS ItemMark,
       CASE WHEN :p2 IS NULL THEN '' ELSE COALESCE(p.Description, '') END AS PackageLocation
FROM STATION..tbNurseAdmPackageItem i
LEFT JOIN STATION..tbNurseAdmPackage p ON p.PackageCode = i.PackageCode
WHERE i.PackageCode = :p1
ORDER BY i.LineNo
