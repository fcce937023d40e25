-- The employee who saved a package row (spKidney_BuildPackage, spKidney_UpdatePackage).
ALTER TABLE HEMODIALYSIS..tbhemopackage ADD COLUMN UserID TEXT;
