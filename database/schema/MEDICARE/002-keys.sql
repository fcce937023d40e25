-- Keys and search indexes of MEDICARE.

CREATE INDEX MEDICARE..ix_tbAdmPHICtable_PHICCode ON tbAdmPHICtable (PHICCode);
CREATE INDEX MEDICARE..ix_tbAdmPHICtable_Description ON tbAdmPHICtable (PHICDescription COLLATE NOCASE);
