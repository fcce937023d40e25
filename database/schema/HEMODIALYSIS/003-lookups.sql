-- The classification types of stock items (CheckClassificationType): an item
-- with a type is the first test of the formulary question.

CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbHemoItemClassification (
    ItemID TEXT,
    ClassificationType TEXT
);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbHemoItemClassification_ItemID ON tbHemoItemClassification (ItemID);
