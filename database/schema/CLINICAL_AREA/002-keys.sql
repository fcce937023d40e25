-- Keys of CLINICAL_AREA.

CREATE INDEX CLINICAL_AREA..ix_tbChargeSlipSetUp_DepartmentCode ON tbChargeSlipSetUp (DepartmentCode);
