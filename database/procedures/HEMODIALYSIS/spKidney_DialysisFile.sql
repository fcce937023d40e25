-- Records the patient's hemodialysis master-file entry, one per hospital number
-- (added when missing). :p1 hospital number, :p2 admission number (the entry
-- carries none), :p3 dialysis number, :p4 file number; stored as given.
INSERT INTO HEMODIALYSIS..tbhemodialysismasterfile (hospnum)
SELECT :p1
WHERE NOT EXISTS (SELECT 1 FROM HEMODIALYSIS..tbhemodialysismasterfile WHERE hospnum = :p1);

UPDATE HEMODIALYSIS..tbhemodialysismasterfile
SET DialysisNumber = :p3,
    filenumber = :p4
WHERE hospnum = :p1;
