-- The revenue (department) codes of BUILD_FILE..tbCoRevenueCode, in three modes.
--   :p1 the mode: '1' the exact lookup of the code :p2 (any letter case, trailing
--       blanks ignored); '2' and '0' the candidates for the text :p2: every code
--       or name that begins with it (wildcards in it are plain characters; an
--       empty text gives every code).
--   :p2 the code or search text.
-- One row a department: Revenue (its name), RevenueID, WithItems ('Y' when it
-- has an item list: a stock department, or one with items in
-- BUILD_FILE..TbCoOtherRevenue; else 'N'), SearchInventory (1 for a stock
-- department, one with a stock location) and LocationID ('' when none). The
-- name comes first and the code second, as the lookup list of mode '0' shows
-- them; modes '1' and '2' read the columns by name or count the rows.
SELECT r.ItemName AS Revenue,
       r.RevenueID AS RevenueID,
       CASE WHEN TRIM(COALESCE(r.LocationID, '')) <> ''
                 OR EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o WHERE o.OtherSectionID = r.RevenueID)
            THEN 'Y' ELSE 'N' END AS WithItems,
       CASE WHEN TRIM(COALESCE(r.LocationID, '')) <> '' THEN 1 ELSE 0 END AS SearchInventory,
       COALESCE(r.LocationID, '') AS LocationID
FROM BUILD_FILE..tbCoRevenueCode r
WHERE (CAST(:p1 AS TEXT) = '1'
       AND RTRIM(r.RevenueID) = RTRIM(COALESCE(:p2, '')) COLLATE NOCASE)
   OR (CAST(:p1 AS TEXT) IN ('0', '2')
       AND (r.RevenueID LIKE REPLACE(REPLACE(REPLACE(TRIM(COALESCE(:p2, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
            OR r.ItemName LIKE REPLACE(REPLACE(REPLACE(TRIM(COALESCE(:p2, '')), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'))
ORDER BY r.ItemName, r.RevenueID;
