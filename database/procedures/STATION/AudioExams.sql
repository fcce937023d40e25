-- The audiometry exams of the audiometry picker (Status "A" are listed). No values.
SELECT AudioExam AS Description, AudioExamID AS Code, Status FROM BUILD_FILE..tbcoAudioExam;
