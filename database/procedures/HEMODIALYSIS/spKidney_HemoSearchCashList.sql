-- The cash references whose patient name begins with :p1 (without regard to
-- letter case; its %, _ and \ are plain letters), as spKidney_HemoCashList lists
-- them.
SELECT c.refnum AS Reference, c.PatientName AS PatientName, c.ItemID AS Code, c.Description AS Description,
       c.Amount AS Amount
FROM BILLING..tbCashCommunication c
WHERE c.PatientName LIKE REPLACE(REPLACE(REPLACE(:p1, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\'
  AND COALESCE(c.RecordStatus, '') <> 'C'
ORDER BY c.refnum, c.ItemID;
