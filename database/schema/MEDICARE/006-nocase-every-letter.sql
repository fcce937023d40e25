-- NOCASE now folds every letter (Ñ = ñ, É = é), not only A-Z: rebuild the
-- indexes of MEDICARE built in the old order.
REINDEX MEDICARE..ix_tbAdmPHICtable_Description;
