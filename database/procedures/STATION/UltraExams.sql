-- The ultrasound exams for the workbench's list (Status "A" and Common "Y" are listed). No values.
SELECT Ultraexam AS Description, ultraexamid AS Code, Status, Common FROM BUILD_FILE..tbcoultraexam;
