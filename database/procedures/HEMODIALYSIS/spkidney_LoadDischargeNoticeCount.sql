-- The number of discharge notices not yet cleared by billing.
SELECT COUNT(*) AS recCount
FROM HEMODIALYSIS..tbKidneyDischargeNotice
WHERE ClearDate IS NULL
  AND COALESCE(RecordStatus, '') <> 'R';
