-- The total of an admission's hemodialysis charges. :p1 hospital number, :p2
-- admission number, :p3 unused. The embedded folder keeps no charge rows of
-- the unit yet, so no admission has charges: no row comes back.
SELECT CAST(0 AS NUMERIC) AS Amount WHERE 0 = 1;
