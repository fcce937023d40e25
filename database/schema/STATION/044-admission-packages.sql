-- The admission packages of the nursing station: a package's header and its
-- items, each item with its stock location (empty for items kept in no
-- stock) and the mark it comes with in the pickers ("1" selected, "2" unused).
CREATE TABLE STATION..tbNurseAdmPackage (
    PackageCode TEXT COLLATE NOCASE,
    Description TEXT
);

CREATE TABLE STATION..tbNurseAdmPackageItem (
    PackageCode TEXT COLLATE NOCASE,
    LineNo INTEGER,
    ItemID TEXT,
    RevenueID TEXT,
    Description TEXT,
    Quantity NUMERIC,
    Amount NUMERIC,
    LocationID TEXT,
    ItemMark TEXT
);

CREATE UNIQUE INDEX STATION..ix_tbNurseAdmPackage_PackageCode ON tbNurseAdmPackage (PackageCode);
CREATE INDEX STATION..ix_tbNurseAdmPackageItem_PackageCode ON tbNurseAdmPackageItem (PackageCode, LineNo);
