-- The name and greeting that Build_GetHolidayToday returns for a holiday.
ALTER TABLE BUILD_FILE..tbcoHolidays ADD COLUMN HolidayName TEXT;
ALTER TABLE BUILD_FILE..tbcoHolidays ADD COLUMN HolidayGreeting TEXT;
