-- NOCASE now folds every letter (Ñ = ñ, É = é), not only A-Z: rebuild the
-- indexes of PASSWORD built in the old order.
REINDEX PASSWORD..ux_tbpasswordmaster_EmployeeID;
REINDEX PASSWORD..ux_tbPasswordMain_EmployeeID;
REINDEX PASSWORD..ix_tbPasswordMain_LastName;
