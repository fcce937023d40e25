#!/usr/bin/env node
// Judges every text the SQL Server backend would have been sent during the test run.
//
//   node judge.js --texts DIR --source DIR [--catalog DIR]
//
// DIR of --texts holds the *.jsonl files the test programs wrote (HD_SQL_COLLECT). Each
// distinct text is parsed by ANTLR's T-SQL grammar (placeholders '?' as @p1, @p2, ...) with
// error listeners on the lexer and the parser, checked for what the grammar lets through and
// SQL Server 2012 to 2022 does not run, and every table and column it names is looked up in
// the hospital's catalogue, the list of hospital tables the catalogue lacks, and the
// program's own server script. Texts sent from the tests' own code (sites under tests/) are
// the fixtures' and are not judged. Exits 1 when a text is refused.
'use strict';

const fs = require('fs');
const path = require('path');
let grammar;
try {
    grammar = require('antlr4ts-sql');
} catch (e) {
    console.error('The T-SQL grammar is not installed: run scripts/setup (npm ci in tests/sqljudge).');
    process.exit(1);
}
const { antlr4tsSQL, SQLDialect, PredictionMode } = grammar;
const names = require('./names');
const { maskLiterals, numberPlaceholders } = require('./sqltext');

function args() {
    const out = {};
    const argv = process.argv.slice(2);
    for (let i = 0; i < argv.length; i += 2)
        out[argv[i].replace(/^--/, '')] = argv[i + 1];
    return out;
}

// What SQL Server 2012 to 2022 refuses though the grammar accepts it, found in the text
// with its literals, delimited names and comments blanked out.
const refusals = [
    [/\|\|/, '|| concatenation (SQL Server concatenates with +)'],
    [/\bTRIM\s*\(/i, 'TRIM( runs on SQL Server 2017 and later only (use LTRIM(RTRIM(...)))'],
    [/\b(ifnull|strftime|julianday|group_concat|substr|instr)\s*\(/i, 'a function of SQLite'],
    [/\b(TRUE|FALSE)\b/i, 'TRUE/FALSE literals (SQL Server has none)'],
    [/"/, 'a double-quoted string (an identifier on SQL Server)'],
    [/\bLIMIT\b/i, 'LIMIT (use Connection::firstRows)'],
    [/\bCOLLATE\s+NOCASE\b/i, 'the NOCASE collation of SQLite'],
    [/\bINSERT\s+OR\s+(REPLACE|IGNORE)\b/i, 'INSERT OR REPLACE/IGNORE of SQLite'],
    [/\bISNUMERIC\s*\([^()]*\)\s*=\s*1\s+THEN\s+CAST\s*\(/i,
     "a CAST guarded by ISNUMERIC (SQL Server's ISNUMERIC says 1 for '-', '.', '1,000', '1d2', which CAST refuses)"],
    [/\bORDER\s+BY\s+CAST\s*\(\s*(TRIM|LTRIM|RTRIM|COALESCE|ISNULL)\s*\(/i,
     'ORDER BY CAST of text (one row that is not a number fails the whole statement on SQL Server)'],
];

const tsql = new antlr4tsSQL(SQLDialect.TSQL);

// The grammar's errors for one text: lexer and parser both report through listeners.
function parse(text) {
    const errors = [];
    const listener = {
        syntaxError: (_r, _o, line, col, msg) => {
            // The grammar's case-folding input gives its tokens no text: show the source there.
            const lines = text.split('\n');
            const near = (lines[line - 1] || '').slice(col, col + 30);
            const said = msg.length > 120 ? msg.slice(0, 120) + '...' : msg;
            errors.push(`${line}:${col} near "${near}": ${said}`);
        },
    };
    const tokens = tsql.getTokens(text, [listener]);
    const parser = tsql.getParser(tokens, [listener]);
    parser.interpreter.setPredictionMode(PredictionMode.LL);
    const tree = tsql.getParseTree(parser);
    return { errors, tree };
}

// One text's verdict: the reasons it is refused (none: it passes), the column references left
// unchecked, and whether it stands on the reviewed list of the grammar's mistakes.
function judgeText(text, known, forgiven = new Map()) {
    const reasons = [];
    let unchecked = [];
    let isForgiven = false;
    const masked = maskLiterals(text);
    for (const [re, why] of refusals)
        if (re.test(masked))
            reasons.push(why);
    const numbered = numberPlaceholders(text);
    const { errors, tree } = parse(numbered);
    if (errors.length > 0) {
        if (forgiven.has(text))
            isForgiven = true;
        else
            reasons.push(...errors.map((e) => 'grammar: ' + e));
    } else if (known) {
        const found = names.check(tree, numbered, known);
        reasons.push(...found.refused);
        unchecked = found.unchecked;
    }
    return { reasons, unchecked, forgiven: isForgiven };
}

function readTexts(dir) {
    const texts = new Map(); // text -> [{site, label, kind}]
    let files = [];
    try {
        files = fs.readdirSync(dir).filter((f) => f.endsWith('.jsonl'));
    } catch (e) {
        throw new Error(`no collected texts in ${dir}: ${e.message}`);
    }
    for (const f of files) {
        for (const line of fs.readFileSync(path.join(dir, f), 'utf8').split('\n')) {
            if (!line.trim())
                continue;
            let entry;
            try {
                entry = JSON.parse(line);
            } catch (e) {
                continue; // a line cut short by a process that died while writing
            }
            if (entry.site.startsWith('tests/'))
                continue;
            if (!texts.has(entry.text))
                texts.set(entry.text, []);
            texts.get(entry.text).push({ site: entry.site, label: entry.label, kind: entry.kind });
        }
    }
    return texts;
}

function main() {
    const a = args();
    const source = a.source;
    const texts = readTexts(a.texts);
    const mistakes = JSON.parse(fs.readFileSync(path.join(__dirname, 'grammar-mistakes.json'), 'utf8'));
    const forgiven = new Map(mistakes.map((m) => [m.text, m.reason]));

    let known = null;
    const catalogDir = a.catalog;
    if (catalogDir && fs.existsSync(path.join(catalogDir, 'tables.md'))) {
        known = names.load(catalogDir, path.join(__dirname, 'hospital-tables.md'),
                           path.join(source, 'database', 'server', 'program-tables.sql'), tsql);
    } else {
        console.log(`NOTE: no catalogue at ${catalogDir}: tables and columns are not checked`);
    }

    const refused = [];
    const unchecked = new Set();
    const used = new Set();
    for (const [text, sites] of texts) {
        const verdict = judgeText(text, known, forgiven);
        if (verdict.forgiven)
            used.add(text);
        for (const u of verdict.unchecked)
            unchecked.add(u);
        if (verdict.reasons.length > 0)
            refused.push({ text, sites, reasons: verdict.reasons });
    }

    for (const r of refused) {
        console.log('REFUSED:', r.text.replace(/\s+/g, ' '));
        for (const why of r.reasons)
            console.log('   why:', why);
        for (const s of r.sites.slice(0, 3))
            console.log(`   sent from ${s.site}${s.label ? ' (' + s.label + ')' : ''}`);
    }
    for (const m of mistakes)
        if (!used.has(m.text) && texts.has(m.text))
            console.log('NOTE: the grammar now accepts a text on the list of its mistakes:', m.text);
    const summary = { judged: texts.size, refused: refused.length, unchecked: [...unchecked].sort() };
    fs.writeFileSync(path.join(a.texts, 'judged.json'), JSON.stringify(summary, null, 1));
    if (unchecked.size > 0)
        console.log(`column names left unchecked (qualifier not resolved): ${unchecked.size}`);
    console.log(`judged ${texts.size} texts: ${refused.length} refused`);
    process.exit(refused.length > 0 || texts.size === 0 ? 1 : 0);
}

if (require.main === module)
    main();

module.exports = { judgeText, loadNames: names.load, tsql };
