-- First rates of the unit's own items, which a stat assessment charges on a holiday and on a
-- weekend evening; fixed rates, as the assessment has always priced them.
INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, FixRate, FirstRate, FirstRateG) VALUES
    ('KS', '1001', 'Y', 2800, 2600),
    ('KS', '1002', 'Y', 350, 330),
    ('KS', '1003', 'Y', 500, 480),
    ('KS', '1004', 'Y', 4200, 4000);
