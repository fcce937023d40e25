-- Released radiology results of a patient (x-ray "XR", ultrasound "UL", CT scan
-- "CT"), read by spkidney_getxray, spkidney_getultra, spKidney_GetCT and the
-- ward-work confinement results. The interpretation is kept as rich-text markup.
CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbKidneyRadioResult (
    SectionCode TEXT,
    TransNum TEXT,
    IdNum TEXT,
    HospNum TEXT,
    ExamCode TEXT,
    ExamName TEXT,
    TransDate DATETIME,
    ResultDate DATETIME,
    DoctorID TEXT,
    Interpretation TEXT,
    RecordStatus TEXT
);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbKidneyRadioResult_HospNum ON tbKidneyRadioResult (HospNum, SectionCode, TransDate);
CREATE INDEX IF NOT EXISTS HEMODIALYSIS..ix_tbKidneyRadioResult_IdNum ON tbKidneyRadioResult (IdNum, SectionCode, TransDate);
