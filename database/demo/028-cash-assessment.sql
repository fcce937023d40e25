-- The specimens of the demo laboratory exams for the cash assessment's
-- specimen step: the complete blood count is taken from one specimen, the
-- creatinine from blood or urine (the clerk picks one), the other exams have
-- none on file.
INSERT INTO BUILD_FILE..tbcoLabSpecimen (SpecimenID, Specimen)
SELECT v.column1, v.column2 FROM (VALUES ('S01', 'WHOLE BLOOD (EDTA)'), ('S02', 'SERUM'), ('S03', 'URINE'))
    AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoLabSpecimen s WHERE s.SpecimenID = v.column1);

INSERT INTO BUILD_FILE..tbcoLabSpecimenExam (LabExamID, SpecimenID)
SELECT v.column1, v.column2 FROM (VALUES ('CBC', 'S01'), ('CREA', 'S02'), ('CREA', 'S03'))
    AS v WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbcoLabSpecimenExam e
                           WHERE e.LabExamID = v.column1 AND e.SpecimenID = v.column2);
