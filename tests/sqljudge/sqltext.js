'use strict';
// The lexical pieces of a SQL text the checks need: literals, delimited names and comments.

// Each piece of `text` with its kind: 'string' ('...'), 'quoted' ("..."), 'bracket' ([...]),
// 'comment' (-- and /* */) or 'code'.
function pieces(text) {
    const out = [];
    let i = 0;
    let code = '';
    const flush = () => {
        if (code) out.push({ kind: 'code', text: code });
        code = '';
    };
    while (i < text.length) {
        const c = text[i];
        const two = text.slice(i, i + 2);
        let end = -1;
        let kind = null;
        if (c === "'" || c === '"') {
            kind = c === "'" ? 'string' : 'quoted';
            end = i + 1;
            for (;;) {
                const j = text.indexOf(c, end);
                if (j < 0) { end = text.length; break; }
                if (text[j + 1] === c) { end = j + 2; continue; }
                end = j + 1;
                break;
            }
        } else if (c === '[') {
            kind = 'bracket';
            const j = text.indexOf(']', i);
            end = j < 0 ? text.length : j + 1;
        } else if (two === '--') {
            kind = 'comment';
            const j = text.indexOf('\n', i);
            end = j < 0 ? text.length : j;
        } else if (two === '/*') {
            kind = 'comment';
            const j = text.indexOf('*/', i + 2);
            end = j < 0 ? text.length : j + 2;
        }
        if (kind) {
            flush();
            out.push({ kind, text: text.slice(i, end) });
            i = end;
        } else {
            code += c;
            i += 1;
        }
    }
    flush();
    return out;
}

// The text with string literals, bracketed names and comments blanked (a double-quoted
// piece keeps its quotes, so that it can be refused).
function maskLiterals(text) {
    return pieces(text)
        .map((p) => (p.kind === 'code' || p.kind === 'quoted' ? p.text : ' '.repeat(p.text.length)))
        .join('');
}

// '?' placeholders outside literals become @p1, @p2, ... as SQL Server's driver sends them.
function numberPlaceholders(text) {
    let n = 0;
    return pieces(text)
        .map((p) => (p.kind === 'code' ? p.text.replace(/\?/g, () => `@p${++n}`) : p.text))
        .join('');
}

module.exports = { pieces, maskLiterals, numberPlaceholders };
