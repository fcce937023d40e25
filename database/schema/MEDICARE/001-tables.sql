-- Tables of MEDICARE, with every column the client reads or writes.

CREATE TABLE MEDICARE..tbAdmPHICtable (
    PHICCode TEXT,
    PHICDescription TEXT,
    Member INTEGER,
    status TEXT,
    Sequence NUMERIC
);
