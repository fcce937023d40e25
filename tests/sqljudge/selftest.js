#!/usr/bin/env node
// The check's own cases: what it must refuse and what it must let through.
'use strict';

const assert = require('assert');
const path = require('path');
const { judgeText, loadNames, tsql } = require('./judge');

const here = (f) => path.join(__dirname, 'fixture', f);
const known = loadNames(path.join(__dirname, 'fixture'), here('list.md'), here('server.sql'), tsql);

const passes = [
    'SELECT HospNum, IdNum FROM tbHemoMaster WHERE HospNum = ?',
    "SELECT m.HospNum, p.LastName FROM HEMODIALYSIS..tbHemoMaster m JOIN PATIENT_DATA.dbo.tbMaster p ON p.LastName = m.HospNum WHERE m.IdNum LIKE ? ESCAPE '\\'",
    'SELECT x.[LineNo], x.Amount FROM HEMODIALYSIS..tbOwn x ORDER BY x.[LineNo]',
    'INSERT INTO HEMODIALYSIS..tbOwn ([LineNo], Amount) VALUES (?, ?)',
    'UPDATE tbOwn SET Amount = Amount + 1 WHERE [LineNo] = ?',
    'SELECT AnyColumn FROM BUILD_FILE..tbCoWhole',
    "SELECT 'a || b', 'TRIM(x)', 'LIMIT' AS Words FROM tbHemoMaster",
    'SELECT COUNT(*) AS Lines FROM tbHemoMaster h HAVING COUNT(*) > 0',
    'EXEC PATIENT_DATA..sp_adm_GetNewHospNum ? OUTPUT',
    'SELECT HospNum FROM tbHemoMaster ORDER BY CAST(IdNum AS INTEGER)', // a number column
    'BEGIN TRANSACTION',
    'IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION',
];
const refusals = [
    ['SELECT LineNo FROM HEMODIALYSIS..tbOwn', 'grammar'],
    ['SELECT HospNum || IdNum FROM tbHemoMaster', '||'],
    ['SELECT TRIM(HospNum) FROM tbHemoMaster', 'TRIM('],
    ['SELECT ifnull(HospNum, 0) FROM tbHemoMaster', 'SQLite'],
    ['SELECT substr(HospNum, 1, 2) FROM tbHemoMaster', 'SQLite'],
    ['SELECT HospNum FROM tbHemoMaster WHERE TRUE', 'TRUE'],
    ['SELECT HospNum FROM tbHemoMaster WHERE IdNum = "x"', 'double-quoted'],
    ['SELECT HospNum FROM tbHemoMaster LIMIT 1', 'LIMIT'],
    ['SELECT HospNum FROM tbHemoMaster ORDER BY HospNum COLLATE NOCASE', 'NOCASE'],
    ["SELECT CASE WHEN ISNUMERIC(HospNum) = 1 THEN CAST(HospNum AS FLOAT) END FROM tbHemoMaster", 'ISNUMERIC'],
    ["SELECT HospNum FROM tbHemoMaster ORDER BY CAST(LTRIM(COALESCE(IdNum, '')) AS INTEGER)", 'ORDER BY CAST'],
    ['SELECT HospNum FROM BILLING..tbNoSuchTable', 'table billing..tbnosuchtable'],
    ['SELECT m.Unknown FROM tbHemoMaster m', 'column hemodialysis..tbhemomaster.unknown'],
    ['SELECT Unknown FROM tbHemoMaster', 'column unknown'],
    ['INSERT INTO tbHemoMaster (HospNum, Extra10) VALUES (?, ?)', 'column hemodialysis..tbhemomaster.extra10'],
    ['UPDATE tbHemoMaster SET Extra27 = ? WHERE HospNum = ?', 'column hemodialysis..tbhemomaster.extra27'],
];

let failed = 0;
for (const text of passes) {
    const v = judgeText(text, known);
    try {
        assert.deepStrictEqual(v.reasons, [], text);
    } catch (e) {
        failed++;
        console.log('should pass:', text, v.reasons);
    }
}
for (const [text, expected] of refusals) {
    const v = judgeText(text, known);
    if (!v.reasons.some((r) => r.includes(expected))) {
        failed++;
        console.log('should be refused for', expected + ':', text, v.reasons);
    }
}
// A text on the reviewed list of the grammar's mistakes passes, with the list's reason.
const forgiven = new Map([['SELECT LineNo FROM HEMODIALYSIS..tbOwn', 'a reviewed mistake']]);
if (judgeText('SELECT LineNo FROM HEMODIALYSIS..tbOwn', known, forgiven).reasons.length !== 0) {
    failed++;
    console.log('a listed grammar mistake should pass');
}
const total = passes.length + refusals.length + 1;
console.log(`judge cases: ${total - failed} right, ${failed} wrong`);
process.exit(failed > 0 ? 1 : 0);
