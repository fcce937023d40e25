-- The pulmonary exams of the pulmonary picker (Status "A" are listed). No values.
SELECT RTSExam AS Description, RTSExamID AS Code, Status FROM BUILD_FILE..tbcoRTSExam;
