-- The heart-station exams of the heart-station picker (Status "A" are listed). No values.
SELECT HSExam AS Description, HSExamID AS Code, Status FROM BUILD_FILE..tbcoHSExam;
