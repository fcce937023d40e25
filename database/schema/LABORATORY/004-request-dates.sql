-- The laboratory request form's rows of the latest request date (the request
-- form report), found by an index.
CREATE INDEX IF NOT EXISTS LABORATORY..ix_tbLabRequestForm_RequestDate ON tbLabRequestForm (RequestDate);
