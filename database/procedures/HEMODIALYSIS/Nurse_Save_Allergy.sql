-- Writes the allergy master row of a person (one per hospital number),
-- replacing the row there was.
-- :p1 hospital number, :p2 to :p6 allergy codes 1 to 5, :p7 other allergies,
-- :p8 to :p14 allergy codes 6 to 12.
DELETE FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = :p1;
INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5,
    "Others", AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11, AllergyID12)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, :p10, :p11, :p12, :p13, :p14);
