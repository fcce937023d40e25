-- The account of an admission or out-patient visit: AccountNum and AccountName
-- (the company's name, "PERSONAL" when the patient is his own account); no row
-- when the number is neither. :p1 admission number.
SELECT a.AccountNum AS AccountNum,
       CASE WHEN COALESCE(a.AccountNum, '') = '' OR a.AccountNum = a.HospNum THEN 'PERSONAL'
            ELSE COALESCE(c.Company, '') END AS AccountName
FROM (SELECT Idnum, HospNum, AccountNum FROM PATIENT_DATA..tbPatient WHERE Idnum = :p1
      UNION ALL
      SELECT Idnum, Hospnum AS HospNum, AccountNum FROM PATIENT_DATA..tbOutPatient WHERE Idnum = :p1) a
LEFT JOIN BUILD_FILE..tbCoCompany c ON c.AccountNum = a.AccountNum;
