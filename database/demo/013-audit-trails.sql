-- Demo rows of the maintenance windows.

-- The hospital's second password, which guards the maintenance windows: the client name
-- followed by it, "KELVORhd2026".
UPDATE PATIENT_DATA..tbHospitalInfo SET OPDPassword = 'hd2026';

-- Audit lines of the unit and closed log-in rows of the two employees, yesterday and today
-- (the day the demo data is loaded), so that both viewers show something on opening.
INSERT INTO CLINICAL_AREA..tbUserLogs (DeptID, UserID, Remarks, TransDate) VALUES
    ('HD', 'DEMO', 'Register Patient : 10020031 ( 260140 )', datetime(substr(GETDATE(), 1, 19), '-1 day', '-2 hours')),
    ('HD', 'NURSE', 'Request Medicine : HDR-0000412 ( 260143 )', datetime(substr(GETDATE(), 1, 19), '-1 day', '-1 hours')),
    ('HD', 'DEMO', 'Edit LastName : DELA CRUZ TO DELA CRUZ JR. ( 260140 )', datetime(substr(GETDATE(), 1, 19), '-3 hours')),
    ('HD', 'NURSE', 'Post Charge : HDI-0001021 ( 260146 )', datetime(substr(GETDATE(), 1, 19), '-2 hours')),
    ('HD', 'DEMO', 'Cancel Charge : HDI-0001021 ( 260146 ) Reason : WRONG ITEM POSTED', datetime(substr(GETDATE(), 1, 19), '-1 hours')),
    ('LAB', 'DEMO', 'Another department''s line, not shown by the unit''s viewer', datetime(substr(GETDATE(), 1, 19), '-1 hours'));

INSERT INTO HEMODIALYSIS..tbHemo_UserLogin (logsequence, EmployeeID, Remarks, LogInDate, LogOutDate) VALUES
    (1, 'DEMO', 'LogIn:Click Save Button On Registration Entry;Exit program;',
        datetime(substr(GETDATE(), 1, 19), '-1 day', '-3 hours'), datetime(substr(GETDATE(), 1, 19), '-1 day', '-1 hours')),
    (2, 'NURSE', 'LogIn:Click Save Button On Pharmacy Requesting;Exit program;',
        datetime(substr(GETDATE(), 1, 19), '-1 day', '-2 hours'), datetime(substr(GETDATE(), 1, 19), '-1 day')),
    (3, 'NURSE', 'LogIn:Open Charge Entry; Click Print/Save Button On Charge-Entry;Exit program;',
        datetime(substr(GETDATE(), 1, 19), '-4 hours'), datetime(substr(GETDATE(), 1, 19), '-2 hours'));
