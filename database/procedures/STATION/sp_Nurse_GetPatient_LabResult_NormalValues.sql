-- The laboratory results of an admission (:p1 admission number) for its
-- tabular view, grouped by section (blanks around its name not counting) and
-- within a section by examination, each examination's results by date.
SELECT SectionName AS Section,
       LabExam AS Exam,
       NormalValues AS NormalValue,
       LabExamID AS LabExamID,
       ResultDate AS ResultDate,
       Result AS result
FROM STATION..tbNurseLabResult
WHERE IdNum = :p1 AND COALESCE(RecordStatus, '') <> 'R'
ORDER BY TRIM(SectionName), LabExam, ResultDate, rowid;
