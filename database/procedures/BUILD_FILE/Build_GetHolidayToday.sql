-- The holidays of the server's current date: a row for a holiday on that date, or for a
-- fixed holiday (isFixed) on its month and day of any year. No arguments.
SELECT h.HolidayName, h.HolidayGreeting
FROM BUILD_FILE..tbcoHolidays h
WHERE date(h.HolidayDate) = date(GETDATE())
   OR (COALESCE(h.isFixed, 0) <> 0 AND strftime('%m-%d', h.HolidayDate) = strftime('%m-%d', GETDATE()));
