-- The ECG and pulmonary report rows written from a heart-station examination
-- (Nurse_addecg_rep, Nurse_addpulmo_rep).
CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbNurseECGReport (
    rhythm TEXT, atrial TEXT, ventric TEXT, pwave TEXT, pr_inter TEXT, qrs TEXT, st_seg TEXT, twave TEXT,
    qt_inter TEXT, interpret TEXT, PatientName TEXT, IdNum TEXT, Age TEXT, ResultDate TEXT, ExamTime TEXT,
    RoomID TEXT, AttendingDoctor TEXT, Cardiologist TEXT, ResidentID TEXT, bp TEXT, WT TEXT
);
CREATE TABLE IF NOT EXISTS HEMODIALYSIS..tbNursePulmoReport (
    PatientName TEXT, Age TEXT, Reference TEXT, RoomID TEXT, Sex TEXT, AttendingDoctor TEXT, Transtime TEXT,
    Height TEXT, ResultDate TEXT, result TEXT, Cardiologist TEXT, IdNum TEXT
);
