-- Keys of LABORATORY.

CREATE INDEX LABORATORY..ix_tbLabRequestForm_UserID ON tbLabRequestForm (UserID);
