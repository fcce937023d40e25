-- One row (Known = 1) when :p1, trimmed, is a last name on file in
-- PATIENT_DATA..tbMaster, in any letter case; no row otherwise (and for an
-- empty name). Middle names are checked against the same list.
SELECT 1 AS Known
WHERE TRIM(COALESCE(:p1, '')) <> ''
  AND EXISTS (SELECT 1
              FROM PATIENT_DATA..tbMaster m
              WHERE m.LastName = TRIM(COALESCE(:p1, '')) COLLATE NOCASE);
