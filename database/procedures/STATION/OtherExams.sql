-- The departments of the workbench's Other Departments list: name and two-letter code. No values.
SELECT ItemName, RevenueID FROM STATION..tbNurseOtherExams;
