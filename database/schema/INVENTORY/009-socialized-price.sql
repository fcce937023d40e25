-- The socialized price of a stock item at a location, read by fn_inv_GetSocializePrice.
ALTER TABLE INVENTORY..tbinvent ADD COLUMN SocializedPrice NUMERIC;
