-- "Y" when the account of the admission or outpatient visit is a company (HMO)
-- account of the company master, "N" otherwise (a personal account, no such
-- admission). :p1 admission number.
SELECT CASE WHEN EXISTS (
    SELECT 1 FROM PATIENT_DATA..tbPatient a
    JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = a.AccountNum
    WHERE a.Idnum = :p1
    UNION ALL
    SELECT 1 FROM PATIENT_DATA..tbOutPatient o
    JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = o.AccountNum
    WHERE o.Idnum = :p1
) THEN 'Y' ELSE 'N' END;
