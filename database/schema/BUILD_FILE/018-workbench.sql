-- The manners of admission (walk-in, ambulance, referral ...).
CREATE TABLE IF NOT EXISTS BUILD_FILE..tbCoHowAdmitted (
    HowAdmittedID TEXT,
    Description TEXT
);
CREATE INDEX IF NOT EXISTS BUILD_FILE..ix_tbCoHowAdmitted_ID ON tbCoHowAdmitted (HowAdmittedID);
