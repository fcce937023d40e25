-- Adds one credit-memo line. :p1 @strUserID employee, :p2 @strRefNum credit-memo
-- number, :p3 @strDescription item description, :p4 @intQuantity quantity
-- returned, :p5 @monQuantity amount, :p6 @strChargeSlip slip the item was issued
-- on, :p7 @intQtyIssued quantity issued, :p8 @strIdNum admission number.
INSERT INTO INVENTORY..tbInvCreditMemo (UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued,
    IdNum, TransDate)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, GETDATE());
