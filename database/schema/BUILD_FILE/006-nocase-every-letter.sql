-- NOCASE now folds every letter (Ñ = ñ, É = é), not only A-Z: rebuild the
-- indexes of BUILD_FILE built in the old order.
REINDEX BUILD_FILE..ix_tbcoultraexam_Ultraexam;
