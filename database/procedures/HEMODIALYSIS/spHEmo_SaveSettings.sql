-- Stores the single surcharge settings row (inserted when the table is empty).
-- :p1 stat, :p2 holiday, :p3 after five, :p4 weekend, :p5 chemistry only, :p6 all revenues
-- (flags '1'/'0'); :p7 stat, :p8 holiday, :p9 after five, :p10 weekend, :p11 maximum,
-- :p12 stat and after five, :p13 stat and weekend, :p14 holiday and weekend,
-- :p15 holiday and after five, :p16 after five and weekend (percent texts; empty = Null);
-- :p17 / :p18 Saturday start / end, :p21 / :p22 Sunday start / end ("HH:mm:ss");
-- :p19 assessment mark-up, :p20 post-charge mark-up, :p23 show laboratory specimen (flags).
INSERT INTO HEMODIALYSIS..tbHemo_settings (isAllowNewHemoStatRate)
SELECT NULL WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemo_settings);

UPDATE HEMODIALYSIS..tbHemo_settings
SET isAllowNewHemoStatRate = CAST(:p1 AS INTEGER),
    isAllowHolidayRate = CAST(:p2 AS INTEGER),
    isAllowAfterFivePMRate = CAST(:p3 AS INTEGER),
    isAllowWeekendRate = CAST(:p4 AS INTEGER),
    isAllowAfterFiveLabChemOnly = CAST(:p5 AS INTEGER),
    isAllowAfterFiveAllRevenues = CAST(:p6 AS INTEGER),
    HemoStatRate = CAST(NULLIF(TRIM(:p7), '') AS NUMERIC),
    HolidayRate = CAST(NULLIF(TRIM(:p8), '') AS NUMERIC),
    AfterFivePmRate = CAST(NULLIF(TRIM(:p9), '') AS NUMERIC),
    WeekendRate = CAST(NULLIF(TRIM(:p10), '') AS NUMERIC),
    MaxMarkupRate = CAST(NULLIF(TRIM(:p11), '') AS NUMERIC),
    StatAndAfterFivePmRate = CAST(NULLIF(TRIM(:p12), '') AS NUMERIC),
    StatAndWeekendRate = CAST(NULLIF(TRIM(:p13), '') AS NUMERIC),
    HolidayAndWeekend = CAST(NULLIF(TRIM(:p14), '') AS NUMERIC),
    HolidayAndAfterFivePmRate = CAST(NULLIF(TRIM(:p15), '') AS NUMERIC),
    WeekendAfterFive = CAST(NULLIF(TRIM(:p16), '') AS NUMERIC),
    SaturdayStartMarkup = :p17,
    SaturdayEndMarkup = :p18,
    isAssesmentMarkUp = CAST(:p19 AS INTEGER),
    isPostChargeMarkUp = CAST(:p20 AS INTEGER),
    SundayStartMarkup = :p21,
    SundayEndMarkup = :p22,
    IsAllowOPDShowLabSpecimen = CAST(:p23 AS INTEGER);
