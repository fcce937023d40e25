-- The national formulary row of an item: a row means the item is listed.
-- :p1 item (drug or supply) code.
SELECT ItemID FROM STATION..tbPNFList WHERE ItemID = :p1;
