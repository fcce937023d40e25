-- Results the ward reads of the other departments.

-- Rehabilitation medicine ("PT"), nuclear medicine ("NU") and pulmonary ("PA")
-- results of an admission (Nurse_GetPT, Nurse_GetNuclear, Nurse_GetPulmo).
-- Rehabilitation rows carry the three texts; the others a doctor and an
-- interpretation.
CREATE TABLE IF NOT EXISTS STATION..tbNurseDeptResult (
    SectionCode TEXT,
    TransNum TEXT,
    RequestNum TEXT,
    IdNum TEXT,
    HospNum TEXT,
    ExamCode TEXT,
    ExamName TEXT,
    TransDate DATETIME,
    ResultDate DATETIME,
    DoctorID TEXT,
    Interpretation TEXT,
    Result TEXT,
    InitialEvaluation TEXT,
    Endorsement TEXT,
    RecordStatus TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseDeptResult_IdNum ON tbNurseDeptResult (IdNum, SectionCode, ResultDate);

-- Laboratory results of an admission, one row per examination result
-- (WardWork.ResultList).
CREATE TABLE IF NOT EXISTS STATION..tbNurseLabResult (
    RequestNum TEXT,
    IdNum TEXT,
    HospNum TEXT,
    ResultDate DATETIME,
    LabExamID TEXT,
    LabExam TEXT,
    SectionName TEXT,
    Reference TEXT,
    Result TEXT,
    Unit TEXT,
    NormalValues TEXT,
    RecordStatus TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseLabResult_IdNum ON tbNurseLabResult (IdNum, ResultDate);

-- Recorded sets of vital signs of an admission (Nurse_UpdateVitalSigns writes
-- them, WardWork.RequestList kind "4" lists them).
CREATE TABLE IF NOT EXISTS STATION..tbNurseVitalSigns (
    IdNum TEXT,
    VitalDate DATETIME,
    BloodPressure TEXT,
    Temperature TEXT,
    PulseRate TEXT,
    RespiratoryRate TEXT,
    Encoder TEXT
);
CREATE INDEX IF NOT EXISTS STATION..ix_tbNurseVitalSigns_IdNum ON tbNurseVitalSigns (IdNum, VitalDate);
