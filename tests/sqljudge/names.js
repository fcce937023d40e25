'use strict';
// The tables and columns a parsed text names, looked up in what the hospital's databases are
// known to hold and in the program's own server tables.

const fs = require('fs');

// The source text of a parse-tree node (the grammar's case-folding input stream gives its
// tokens no text of their own).
let source = '';
const textOf = (n) => source.slice(n.start.startIndex, n.stop.stopIndex + 1);
const bare = (id) => textOf(id).replace(/^\[(.*)\]$/s, '$1').replace(/^"(.*)"$/s, '$1').toLowerCase();
const key = (database, table) => `${database.toLowerCase()}..${table.toLowerCase()}`;

// Tables of a catalogue file: "### DATABASE..table" headings, each followed by a table of
// columns whose first cell is the column ("*": the table is used whole).
function readCatalogue(file, tables) {
    let current = null;
    for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
        const heading = /^###\s+([A-Za-z_0-9]+)\.\.([A-Za-z_0-9#]+)\s*$/.exec(line);
        if (heading) {
            current = key(heading[1], heading[2]);
            if (!tables.has(current))
                tables.set(current, new Set());
            continue;
        }
        if (/^##?\s/.test(line)) {
            current = null;
            continue;
        }
        const row = /^\|\s*([^|]+?)\s*\|/.exec(line);
        if (current && row && row[1] !== 'column' && !/^-+$/.test(row[1]))
            tables.get(current).add(row[1].toLowerCase());
    }
}

// Every node of a parse tree, depth first.
function* nodes(n) {
    yield n;
    for (let i = 0; i < (n.childCount || 0); i++)
        yield* nodes(n.getChild(i));
}

const kind = (n) => n.constructor.name;

// The table a Table_name or Full_table_name node names, as "database..table"; null for a
// temporary table or a system view.
function tableOf(n) {
    if (!n._table)
        return null;
    const table = bare(n._table);
    const schema = n._schema ? bare(n._schema) : 'dbo';
    if (table.startsWith('#') || schema === 'sys' || schema === 'information_schema')
        return null;
    return key(n._database ? bare(n._database) : 'hemodialysis', table);
}

// The program's own tables: each CREATE TABLE of its server script.
function readScript(file, tsql, tables) {
    source = fs.readFileSync(file, 'utf8');
    const parser = tsql.getParser(tsql.getTokens(source, []), []);
    for (const n of nodes(tsql.getParseTree(parser))) {
        if (kind(n) !== 'Create_tableContext')
            continue;
        const t = tableOf(n.table_name());
        const columns = new Set();
        for (const d of nodes(n))
            if (kind(d) === 'Column_definitionContext')
                columns.add(bare(d.id(0)));
        tables.set(t, columns);
        own.add(t);
    }
}

const own = new Set();

function load(catalogDir, listFile, scriptFile, tsql) {
    const tables = new Map();
    readCatalogue(`${catalogDir}/tables.md`, tables);
    const hospital = new Set(tables.keys());
    readCatalogue(listFile, tables);
    for (const t of tables.keys())
        hospital.add(t);
    if (fs.existsSync(scriptFile))
        readScript(scriptFile, tsql, tables);
    return { tables, hospital, own };
}

// Words of T-SQL that the grammar reads as a column where they stand (date parts).
const notColumns = new Set(['day', 'dd', 'd', 'month', 'mm', 'm', 'year', 'yy', 'yyyy', 'hour', 'hh', 'minute', 'mi',
    'n', 'second', 'ss', 's', 'week', 'wk', 'ww', 'weekday', 'dw', 'quarter', 'qq', 'dayofyear', 'dy', 'y',
    'millisecond', 'ms']);

// The tables and columns of one parsed text that nothing knows ("refused"), and the column
// references whose qualifier could not be resolved ("unchecked").
function check(tree, text, known) {
    source = text;
    const refused = [];
    const unchecked = [];
    const aliases = new Map(); // qualifier -> table key, or null for a derived table
    const tablesHere = [];
    const columnAliases = new Set();
    const refs = [];
    let derived = false;

    const addTable = (n) => {
        const t = tableOf(n);
        if (!t)
            return null;
        tablesHere.push(t);
        aliases.set(bare(n._table), t);
        if (!known.tables.has(t))
            refused.push(`table ${t} is in neither the catalogue, the list of hospital tables nor the server script`);
        return t;
    };

    for (const n of nodes(tree)) {
        switch (kind(n)) {
        case 'Table_source_itemContext': {
            const named = n.table_name_with_hint() ? n.table_name_with_hint().table_name() : n.full_table_name();
            const alias = n.as_table_alias() ? bare(n.as_table_alias().table_alias().id()) : null;
            if (named) {
                const t = addTable(named);
                if (alias)
                    aliases.set(alias, t);
            } else {
                derived = true;
                if (alias)
                    aliases.set(alias, null);
            }
            break;
        }
        case 'Ddl_objectContext':
            if (n.full_table_name())
                addTable(n.full_table_name());
            break;
        case 'Common_table_expressionContext':
            derived = true;
            aliases.set(bare(n.id()), null);
            break;
        case 'Column_aliasContext':
            if (n.id())
                columnAliases.add(bare(n.id()));
            break;
        case 'Full_column_nameContext':
            refs.push({ q: n._tablename ? bare(n._tablename) : null, c: bare(n._column_name) });
            break;
        case 'Insert_statementContext': {
            const target = n.ddl_object() && n.ddl_object().full_table_name();
            const t = target ? tableOf(target) : null;
            const list = n.insert_column_name_list();
            if (t && list)
                for (const col of list.insert_column_id())
                    refs.push({ table: t, c: bare(col.id(col.id().length - 1)) });
            break;
        }
        case 'Update_statementContext': {
            const target = n.ddl_object() && n.ddl_object().full_table_name();
            const t = target ? tableOf(target) : null;
            if (t)
                for (const e of nodes(n))
                    if (kind(e) === 'Update_elemContext' && e.full_column_name() && !e.full_column_name()._tablename)
                        refs.push({ table: t, c: bare(e.full_column_name()._column_name), set: true });
            break;
        }
        default:
            break;
        }
    }

    const has = (t, c) => {
        const cols = known.tables.get(t);
        return !cols || cols.has('*') || cols.has(c);
    };
    for (const r of refs) {
        if (r.c === '*' || r.c.startsWith('@'))
            continue;
        let t;
        if (r.table) {
            t = r.table;
        } else if (r.q !== null) {
            if (!aliases.has(r.q)) {
                unchecked.push(`${r.q}.${r.c}`);
                continue;
            }
            t = aliases.get(r.q);
            if (t === null) {
                unchecked.push(`${r.q}.${r.c}`);
                continue;
            }
        } else {
            if (notColumns.has(r.c) || columnAliases.has(r.c) || tablesHere.some((x) => has(x, r.c)))
                continue;
            if (derived || tablesHere.length === 0) {
                unchecked.push(r.c);
                continue;
            }
            refused.push(`column ${r.c} is in none of ${[...new Set(tablesHere)].join(', ')}`);
            continue;
        }
        if (known.tables.has(t) && !has(t, r.c))
            refused.push(`column ${t}.${r.c} is in neither the catalogue, the list of hospital tables nor the server script`);
    }
    return { refused: [...new Set(refused)], unchecked };
}

module.exports = { load, check };
