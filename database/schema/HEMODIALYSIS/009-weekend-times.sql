-- The Saturday and Sunday mark-up times of the surcharge settings editor ("HH:mm:ss"),
-- stored by spHEmo_SaveSettings. The weekend test reads the hospital's one window instead.
ALTER TABLE HEMODIALYSIS..tbHemo_settings ADD COLUMN SaturdayStartMarkup TEXT;
ALTER TABLE HEMODIALYSIS..tbHemo_settings ADD COLUMN SaturdayEndMarkup TEXT;
ALTER TABLE HEMODIALYSIS..tbHemo_settings ADD COLUMN SundayStartMarkup TEXT;
ALTER TABLE HEMODIALYSIS..tbHemo_settings ADD COLUMN SundayEndMarkup TEXT;
