-- The package department's items (HP, list 21 of the code search): the codes,
-- names and rates the package builder offers for a new package. HP1 and HP2
-- are stored packages already; HP3 and HP4 are free to build.
INSERT INTO BUILD_FILE..TbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, FixRate, RateA, RateB, RateC,
    RateD, RateE, RateF, RateG)
SELECT v.column1, v.column2, v.column3, 'Y', v.column4, v.column4, v.column4, v.column4, v.column4, v.column4,
    v.column4
FROM (VALUES
    ('HP', 'HP1', 'BASIC HEMO PACKAGE', 3200),
    ('HP', 'HP2', 'HEMO WITH EPO', 0),
    ('HP', 'HP3', 'HEMO WITH IRON SUCROSE', 3900),
    ('HP', 'HP4', 'HEMO WITH NEPHROLOGIST VISIT', 4500)
) AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..TbCoOtherRevenue o
                         WHERE o.OtherSectionID = v.column1 AND o.OtherRevenueID = v.column2);
