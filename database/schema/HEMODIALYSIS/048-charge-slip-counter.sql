-- The charge-slip counter moves out of the hospital's tbKidneyChargeSlip into a table of the
-- program's own (as on SQL Server, where it is created by the server tables script): one row,
-- the last charge-slip number issued, carried over from the old column.
CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbHemoChargeSlipCounter (
    ChargeSlipNum NUMERIC
);
INSERT INTO HEMODIALYSIS..tbHemoChargeSlipCounter (ChargeSlipNum)
SELECT COALESCE((SELECT MAX(ChargeSlipNum) FROM HEMODIALYSIS..tbKidneyChargeSlip), 0)
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoChargeSlipCounter);
