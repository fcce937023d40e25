-- NOCASE now folds every letter (Ñ = ñ, É = é), not only A-Z: rebuild the
-- indexes of HEMODIALYSIS built in the old order.
REINDEX HEMODIALYSIS..ux_tbHemoUserSetting_EmpID;
REINDEX HEMODIALYSIS..ix_tbHemoMachine_Description;
