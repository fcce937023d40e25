-- Records a new diet for an admission: one row of the diet changes, and the
-- admission's current diet (PATIENT_DATA..tbpatient2.DietID) when it has a row.
-- :p1 admission number, :p2 hospital number, :p3 diet code, :p4 date and time
-- of the change, :p5 remarks, :p6 the employee's name, :p7 extra meal ('Y' or
-- empty).
INSERT INTO STATION..tbNurseDiet (IDNum, HospNum, DietID, DietDate, Remarks, UserName, ExtraMeal)
VALUES (:p1, :p2, :p3, :p4, :p5, :p6, :p7);
UPDATE PATIENT_DATA..tbpatient2 SET DietID = :p3 WHERE idnum = :p1;
