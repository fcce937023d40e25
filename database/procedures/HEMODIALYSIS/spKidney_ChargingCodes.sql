-- The department (charging) codes the unit's charge grids accept: the active
-- revenue codes of the unit, code first and description second. No values.
SELECT RevenueID AS Code, ItemName AS Description
FROM BUILD_FILE..tbCoRevenueCode
WHERE KidneyActive = 'Y'
ORDER BY RevenueID;
