-- Heart-station results of an admission (Nurse_GetHrt lists them, the result
-- forms read them): the examination, its form letter ('A' 2D echo, 'B' venous
-- duplex of the lower limbs, 'C' cerebro, 'D' ECG), the attending doctor and
-- the cardiologist, the findings, and the ECG and pulmonary readings that the
-- report rows copy.
CREATE TABLE IF NOT EXISTS STATION..tbNurseHeartResult (
    RequestNum TEXT,
    IdNum TEXT,
    HospNum TEXT,
    ExamCode TEXT,
    ExamName TEXT,
    TransDate DATETIME,
    ResultDate DATETIME,
    Form TEXT,
    AttendingDoctorID TEXT,
    CardiologistID TEXT,
    Findings TEXT,
    Interpretation TEXT,
    rhythm TEXT,
    atrial TEXT,
    ventric TEXT,
    pwave TEXT,
    pr_inter TEXT,
    qrs TEXT,
    st_seg TEXT,
    twave TEXT,
    qt_inter TEXT,
    interpret TEXT,
    ExamTime TEXT,
    ResidentID TEXT,
    bp TEXT,
    WT TEXT,
    Transtime TEXT,
    Height TEXT,
    result TEXT,
    RecordStatus TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseHeartResult_IdNum ON tbNurseHeartResult (IdNum, TransDate);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseHeartResult_RequestNum ON tbNurseHeartResult (RequestNum);

-- The patient particulars of a 2D echo printout, written by
-- sp_Nurse_Get_2dechoResults before the form is opened.
CREATE TABLE IF NOT EXISTS STATION..tbNurse2DEchoPrint (
    TransNum TEXT PRIMARY KEY,
    Cardiologist TEXT,
    PatientName TEXT,
    Age TEXT,
    Sex TEXT,
    Status TEXT,
    Room TEXT,
    Address TEXT
);

-- The results the laboratory's tabular view reads by admission and section.
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseLabResult_IdNumSection ON tbNurseLabResult (IdNum, SectionName, LabExam);
