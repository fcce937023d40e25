-- The admission packages of the nursing station, one row each: code,
-- description and gross total (the sum of its items' amounts), by code.
-- :p1 the station's number (15); every package is offered to it.
SELECT p.PackageCode AS PackageCode, p.Description AS Description,
       printf('%.2f', COALESCE((SELECT SUM(i.Amount) FROM STATION..tbNurseAdmPackageItem i
                                WHERE i.PackageCode = p.PackageCode), 0)) AS GrossTotal
FROM STATION..tbNurseAdmPackage p
ORDER BY p.PackageCode
