-- The nuclear-medicine exams of the nuclear picker (Status "A" are listed). No values.
SELECT NuclearExam AS Description, NuclearExamID AS Code, Status FROM BUILD_FILE..tbcoNuclearExam;
