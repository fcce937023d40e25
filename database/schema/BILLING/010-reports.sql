-- The cash assessment rows as the assessment save writes them (one row per
-- assessed item under the assessment number Refnum); ORNumber is the cashier's
-- receipt once paid, RecordStatus 'R' a revoked assessment.
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN PatientName TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN ItemID TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN RevenueID TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN Description TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN Quantity NUMERIC;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN Amount NUMERIC;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN DepartmentCode TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN UserID TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN IdNum TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN HospNum TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN DoctorID TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN DoctorName TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN SpecimenID TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN PackageCode TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN TransDate DATETIME;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN ORNumber TEXT;
ALTER TABLE BILLING..tbCashAssessment ADD COLUMN RecordStatus TEXT;
CREATE INDEX IF NOT EXISTS BILLING..ix_tbCashAssessment_TransDate ON tbCashAssessment (TransDate);
