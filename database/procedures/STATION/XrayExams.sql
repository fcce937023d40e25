-- The x-ray exams for the workbench's list (Status "A" and Common "Y" are listed). No values.
SELECT XrayExam AS Description, XrayExamID AS Code, Status, Common FROM BUILD_FILE..tbcoXrayExam;
