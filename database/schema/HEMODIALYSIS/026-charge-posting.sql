-- The charge entry's slip counter: the last charge-slip number issued
-- ("C" + number + suffix, C1500K), beside the request counter Labnum.
ALTER TABLE HEMODIALYSIS..tbKidneyChargeSlip ADD COLUMN ChargeSlipNum NUMERIC;

-- Every posted line of every kind (services, doctors' fees, medicines,
-- supplies, package items, the patient discount) keeps its charging row:
-- RefNum is the charge slip, UserID the encoder (the validated user),
-- EmployeeID the signed-in employee, TransDate the server's time. LineNo is
-- the line's place on its slip; ChargeType "P" for a doctor's fee, else "D";
-- LateCharge 1 for a receivable (late) charge. Status "C" marks a cancelled
-- line, with who cancelled it, when and why.
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN LineNo INTEGER;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN UnitPrice NUMERIC;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN StatFlag TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN LocationID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN ChargeType TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN SectionID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN RequestNum TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN PackageName TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN PackageAmount NUMERIC;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN DoctorID2 TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN LateCharge INTEGER;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN EmployeeID TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN CancelledBy TEXT;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN CancelDate DATETIME;
ALTER TABLE HEMODIALYSIS..tbHemoCharging ADD COLUMN CancelReason TEXT;
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemoCharging_RefNum ON tbHemoCharging (RefNum, ItemID);
