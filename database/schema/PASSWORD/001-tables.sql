-- Tables of PASSWORD, with every column the client reads or writes.

CREATE TABLE PASSWORD..tbPasswordMain (
    EmployeeID TEXT,
    LastName TEXT,
    FirstName TEXT,
    OriginalDepartment TEXT,
    MiddleName TEXT
);

CREATE TABLE PASSWORD..tbpasswordmaster (
    EmployeeID TEXT,
    LastName TEXT,
    FirstName TEXT,
    MiddleName TEXT,
    AccessCode TEXT
);
