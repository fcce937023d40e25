-- A supervisor of the nurses' station (user code SUPER, access code "super") who signs
-- returns for the unit's department, and the standard credit-memo remarks of returns.
INSERT INTO PASSWORD..tbpasswordmaster (EmployeeID, LastName, FirstName, MiddleName, AccessCode) VALUES
    ('SUPER', 'SANTOS', 'SOCORRO', 'VILLANUEVA', '5C84B06487BC');
INSERT INTO PASSWORD..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, OriginalDepartment) VALUES
    ('SUPER', 'SANTOS', 'SOCORRO', 'VILLANUEVA', 'KS');

INSERT INTO STATION..tbNurseCMRemarks (RemarkID, RemarkType, Remarks) VALUES
    ('01', 7, 'EXPIRED'),
    ('02', 7, 'DAMAGED / BROKEN'),
    ('03', 7, 'WRONG ITEM ISSUED'),
    ('04', 7, 'NOT USED / EXCESS'),
    ('05', 7, 'PATIENT DISCHARGED'),
    ('06', 7, 'DOCTOR DISCONTINUED THE ORDER');
