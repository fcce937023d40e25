-- NOCASE now folds every letter (Ñ = ñ, É = é), not only A-Z: rebuild the
-- indexes of PATIENT_DATA built in the old order.
REINDEX PATIENT_DATA..ix_tbMaster_Name;
REINDEX PATIENT_DATA..ix_tbMaster_HospNumPrefix;
