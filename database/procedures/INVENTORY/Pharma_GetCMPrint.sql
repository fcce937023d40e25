-- The lines of credit memo :p2 (trimmed) of admission :p1 (trimmed): the stock-card
-- rows of the admission that bear the credit-memo number, which the posted list
-- shows under that number, in the order they were written. DispenserName is the
-- employee who keyed the stock-card row (UserID), Encoder the one named as its
-- encoder (EncoderID, else UserID), each as first and last name or, when the
-- employee is unknown, the code; Quantity and Amount as the card holds them;
-- RefNum the charge slip the item was issued on.
SELECT COALESCE(NULLIF(TRIM(COALESCE(du.FirstName, '') || ' ' || COALESCE(du.LastName, '')), ''), s.UserID)
           AS DispenserName,
       COALESCE(NULLIF(TRIM(COALESCE(eu.FirstName, '') || ' ' || COALESCE(eu.LastName, '')), ''),
                NULLIF(s.EncoderID, ''), s.UserID) AS Encoder,
       s.ItemID AS ItemID, s.Quantity AS Quantity, s.Amount AS Amount, s.RefNum AS RefNum
FROM INVENTORY..tbInvStockCard s
LEFT JOIN PASSWORD..tbpasswordmaster du ON du.EmployeeID = s.UserID COLLATE NOCASE
LEFT JOIN PASSWORD..tbpasswordmaster eu ON eu.EmployeeID = COALESCE(NULLIF(s.EncoderID, ''), s.UserID) COLLATE NOCASE
WHERE s.IdNum = TRIM(COALESCE(:p1, '')) AND s.CreditMemoNum = TRIM(COALESCE(:p2, ''))
  AND TRIM(COALESCE(:p2, '')) <> ''
ORDER BY s.TransDate, s.rowid;
