-- The charge entry's slip counter: the next charge slip of the demo is C2601K,
-- apart from the older cash forms' numbers (STATION..tbKidneySlip, C1500K on).
UPDATE HEMODIALYSIS..tbHemoChargeSlipCounter SET ChargeSlipNum = 2600 WHERE COALESCE(ChargeSlipNum, 0) = 0;
