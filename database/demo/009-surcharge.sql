-- Holidays of the surcharge rules (fixed ones recur every year) and the billing exam listing:
-- which exams take a typed price (FixRate 'N') and their first rates.
INSERT INTO BUILD_FILE..tbcoHolidays (HolidayDate, isFixed, HolidayName, HolidayGreeting) VALUES
    ('2026-01-01', 1, 'New Year''s Day', 'Happy New Year!'),
    ('2026-06-12', 1, 'Independence Day', 'Happy Independence Day!'),
    ('2026-12-25', 1, 'Christmas Day', 'Merry Christmas!'),
    ('2026-12-30', 1, 'Rizal Day', 'Remember Rizal Day.'),
    ('2026-04-02', 0, 'Maundy Thursday', 'A blessed Holy Week.');

INSERT INTO BILLING..tbBillExamListing (RevenueID, ItemID, FixRate, FirstRate, FirstRateG) VALUES
    ('LB', 'CBC', 'Y', 250, 300),
    ('LB', 'CREA', 'Y', 180, 220),
    ('LB', 'HBSAG', 'N', 450, 500),
    ('XR', 'CXR', 'Y', 400, 450),
    ('US', 'KUB', 'N', 1200, 1350);
