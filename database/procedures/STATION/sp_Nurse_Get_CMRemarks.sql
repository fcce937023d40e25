-- The standard credit-memo remarks of kind :p1 (7: returns of issued items), in order:
-- RemarkID, then the remark text.
SELECT r.RemarkID AS RemarkID, r.Remarks AS Remarks
FROM STATION..tbNurseCMRemarks r
WHERE r.RemarkType = CAST(:p1 AS INTEGER)
ORDER BY r.Remarks;
