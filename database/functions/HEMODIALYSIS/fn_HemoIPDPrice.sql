-- The in-patient price flag of an admission: "Y" (the in-patient selling price)
-- for an in-patient admission, whose number is all digits; "N" for an outpatient
-- visit (its number ends in "B") and for an empty number. :p1 admission number.
SELECT CASE WHEN TRIM(COALESCE(:p1, '')) <> '' AND TRIM(:p1) NOT GLOB '*[^0-9]*' THEN 'Y' ELSE 'N' END;
