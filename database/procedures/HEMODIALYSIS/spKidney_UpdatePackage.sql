-- Updates the item row of a hemodialysis package that had the old item code.
-- :p1 package code, :p2 item code, :p3 department code, :p4 quantity,
-- :p5 line amount, :p6 employee code of the saving user, :p7 item description,
-- :p8 the row's item code before the change, :p9 package type, :p10 package
-- name, :p11 package amount.
UPDATE HEMODIALYSIS..tbhemopackage SET Itemid = :p2, Revenueid = :p3, Quantity = :p4, Amount = :p5, UserID = :p6,
    ItemDescription = :p7, PackageType = :p9, PackageName = :p10, PackageAmount = :p11
WHERE PackageCode = :p1 AND Itemid = :p8;
