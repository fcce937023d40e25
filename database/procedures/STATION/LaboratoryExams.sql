-- The laboratory exams for the workbench's list (Status "A" and Common "Y" are listed). No values.
SELECT LabExam AS Description, LabExamID AS Code, LabSectionID AS sectioncode, Status, Common
FROM BUILD_FILE..tbcoLabExam;
