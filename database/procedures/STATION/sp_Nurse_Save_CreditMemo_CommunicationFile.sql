-- One return request of a returned line, and the line on the stock card under
-- its credit memo. :p1 hospital number, :p2 admission number, :p3 return kind
-- ('PC' medicines, 'CC' supplies), :p4 item code, :p5 quantity issued, :p6
-- quantity returned, :p7 amount returned, :p8 charge slip the item was issued
-- on, :p9 credit-memo number, :p10 not used (always empty), :p11 the supervisor
-- who signed the return, :p12 department, :p13 reason (empty or Null: none).
-- The request stays open (RecordStatus Null) until the pharmacy or the central
-- supply acts on it. The stock-card row (CardKind 2) is what the posted list
-- shows as returned and the credit-memo reprint reads; it takes the room,
-- patient type and name of the issued line. Stock on hand is not moved here:
-- the items go back on the shelf when the pharmacy or central supply receives them.
INSERT INTO INVENTORY..tbPharmaCommunication (HospNum, IDNum, RevenueID, ItemID, QtyIssued, Quantity, Amount,
    ChargeSlip, CreditMemo, RequestDate, UserID, DepartmentID, Remarks, RecordStatus, isPosted)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, GETDATE(), :p11, :p12, NULLIF(TRIM(COALESCE(:p13, '')), ''),
    NULL, 0);
INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyIssued, Amount,
    UserID, LocationID, RoomID, RevenueID, StockCardRevenueID, TransType, PatientType, CardKind, CreditMemoNum,
    EncoderID, Description, Remarks)
SELECT :p1, :p2, :p4, GETDATE(), :p8, :p6, :p5, :p7, :p11, CASE WHEN :p3 = 'CC' THEN '21' ELSE '20' END,
       (SELECT s.RoomID FROM INVENTORY..tbInvStockCard s WHERE s.RefNum = :p8 AND s.ItemID = :p4 AND s.IdNum = :p2
        ORDER BY s.TransDate LIMIT 1),
       CASE WHEN :p3 = 'CC' THEN 'CS' ELSE 'PH' END, CASE WHEN :p3 = 'CC' THEN 'CS' ELSE 'PH' END, 'C',
       (SELECT s.PatientType FROM INVENTORY..tbInvStockCard s WHERE s.RefNum = :p8 AND s.ItemID = :p4
        AND s.IdNum = :p2 ORDER BY s.TransDate LIMIT 1),
       2, :p9, :p11,
       (SELECT i.DrugName FROM INVENTORY..tbInvLocationItem i WHERE i.ItemID = :p4
        AND i.LocationID = CASE WHEN :p3 = 'CC' THEN '21' ELSE '20' END),
       NULLIF(TRIM(COALESCE(:p13, '')), '');
