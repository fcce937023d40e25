-- The physical-therapy exams of the PT picker (Status "A" are listed). No values.
SELECT PTExam AS Description, PTExamID AS Code, Status FROM BUILD_FILE..tbcoPTExam;
