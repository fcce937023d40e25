-- The specimens of a laboratory exam, by name. :p1 exam code.
SELECT A.SpecimenID AS Code, B.Specimen AS Description
FROM BUILD_FILE..tbcoLabSpecimenExam A
LEFT OUTER JOIN BUILD_FILE..tbcoLabSpecimen B ON A.SpecimenID = B.SpecimenID
WHERE A.LabExamID = :p1
ORDER BY B.Specimen;
