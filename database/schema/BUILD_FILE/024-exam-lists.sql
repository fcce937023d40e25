-- The ward's exam lists read the department exam masters: an exam is listed
-- while its Status is "A"; of the laboratory, x-ray and ultrasound exams only
-- the common ones (Common "Y") go on the workbench's own lists.
ALTER TABLE BUILD_FILE..tbcoLabExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoLabExam ADD COLUMN Common TEXT;
ALTER TABLE BUILD_FILE..tbcoXrayExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoXrayExam ADD COLUMN Common TEXT;
ALTER TABLE BUILD_FILE..tbcoultraexam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoultraexam ADD COLUMN Common TEXT;
ALTER TABLE BUILD_FILE..tbcoPTExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoCTExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoRTSExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoAudioExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoHSExam ADD COLUMN Status TEXT;
ALTER TABLE BUILD_FILE..tbcoNuclearExam ADD COLUMN Status TEXT;

-- The specimens allowed for an exam, looked up by exam.
CREATE INDEX IF NOT EXISTS BUILD_FILE..ix_tbcoLabSpecimenExam_LabExamID ON tbcoLabSpecimenExam (LabExamID);
CREATE INDEX IF NOT EXISTS BUILD_FILE..ix_tbcoLabSpecimen_SpecimenID ON tbcoLabSpecimen (SpecimenID);
