-- Erases the lines of a credit memo of an admission. :p1 @strID employee (not
-- stored), :p2 @strIdNum admission number, :p3 @strRefNum credit-memo number.
DELETE FROM INVENTORY..tbInvCreditMemo WHERE IdNum = :p2 AND RefNum = :p3;
