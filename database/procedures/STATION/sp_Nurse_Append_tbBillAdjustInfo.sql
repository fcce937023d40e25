-- The bill adjustment of a returned line. :p1 admission number, :p2 return kind
-- ('PC' medicines, 'CC' supplies), :p3 item code, :p4 amount returned, :p5 the
-- supervisor who signed the return, :p6 quantity returned, :p7 credit-memo
-- number (the adjustment's reference), :p8 reason (may be empty), which the
-- credit-memo reprint reads by reference.
INSERT INTO BILLING..tbBillAdjustInfo (IdNum, RevenueID, ItemID, Amount, UserID, Quantity, Refnum, Remarks, TransDate)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, COALESCE(:p8, ''), GETDATE());
