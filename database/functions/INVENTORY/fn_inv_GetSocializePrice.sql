-- Socialized price of a stock item for a patient at a stock location.
-- :p1 stock location, :p2 item (drug) code, :p3 admission number (the same price for every
-- patient here). Null when the item has no socialized price at the location.
SELECT i.SocializedPrice
FROM INVENTORY..tbinvent i
WHERE i.LocationID = :p1 AND i.ItemID = :p2;
