-- The diagnosis codes the diagnosis-code search looks up.
CREATE TABLE BUILD_FILE..tbCoICD10 (
    ICDCode TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE
);
CREATE INDEX BUILD_FILE..ix_tbCoICD10_ICDCode ON tbCoICD10 (ICDCode COLLATE NOCASE);
CREATE INDEX BUILD_FILE..ix_tbCoICD10_Description ON tbCoICD10 (Description COLLATE NOCASE);
