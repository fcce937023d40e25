-- First rates of a listed exam, read by OPD_GetFirstRate: rate mode 1 and rate mode 2 (G).
ALTER TABLE BILLING..tbBillExamListing ADD COLUMN FirstRate NUMERIC;
ALTER TABLE BILLING..tbBillExamListing ADD COLUMN FirstRateG NUMERIC;
