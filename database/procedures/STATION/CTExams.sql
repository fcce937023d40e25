-- The CT-scan exams of the CT picker (Status "A" are listed). No values.
SELECT CTExam AS Description, CTExamID AS Code, Status FROM BUILD_FILE..tbcoCTExam;
