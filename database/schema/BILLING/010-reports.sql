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

-- Billing's summary of an admission's hospital bill: one row per department
-- (hospital charges) or doctor (professional fees), with what has been
-- discounted and paid. The statement subreports "HospitalBill" and
-- "MedicalFee" read it.
CREATE TABLE IF NOT EXISTS BILLING..tbPatientBillSummary (
    IdNum TEXT,
    AccountNum TEXT,
    RevenueID TEXT,
    Department TEXT,
    DoctorID TEXT,
    DoctorName TEXT,
    Amount NUMERIC,
    Discount NUMERIC,
    Payment NUMERIC
);
CREATE INDEX IF NOT EXISTS BILLING..ix_tbPatientBillSummary_IdNum ON tbPatientBillSummary (IdNum);
