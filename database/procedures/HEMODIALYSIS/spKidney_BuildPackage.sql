-- Writes one item row of a hemodialysis package.
-- :p1 package code, :p2 item code, :p3 department code, :p4 quantity,
-- :p5 line amount, :p6 employee code of the saving user, :p7 item description,
-- :p8 package type ("1" HMO, "0" NON-HMO), :p9 package name, :p10 package amount.
INSERT INTO HEMODIALYSIS..tbhemopackage (PackageCode, Itemid, Revenueid, Quantity, Amount, UserID, ItemDescription,
    PackageType, PackageName, PackageAmount)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10);
