-- Tables of LABORATORY, with every column the client reads or writes.

CREATE TABLE LABORATORY..tbLabRequestForm (
    StationID TEXT,
    ExamID TEXT,
    SpecimenID TEXT,
    UserID TEXT,
    SectionID TEXT,
    RequestedBy TEXT,
    Priority TEXT,
    AccountNum TEXT,
    RequestNum TEXT,
    DoctorID TEXT,
    RequestDate DATETIME,
    EncodedBy TEXT
);
