#include "db/TextFolding.h"

#include <QChar>
#include <QList>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

namespace db {

namespace {

// --- UTF-8 ---------------------------------------------------------------------

// A byte that does not start a well-formed UTF-8 sequence stands for itself as
// one unit valued above every code point, so that any text has one order.
constexpr char32_t kInvalidBase = 0x110000;

struct Unit {
    char32_t cp;
    int bytes;
};

inline Unit decode(const unsigned char* s, int n)
{
    const unsigned char b = s[0];
    if (b < 0x80)
        return {b, 1};
    int len;
    char32_t cp;
    char32_t min;
    if ((b & 0xE0) == 0xC0) {
        len = 2;
        cp = b & 0x1F;
        min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        cp = b & 0x0F;
        min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        cp = b & 0x07;
        min = 0x10000;
    } else {
        return {kInvalidBase + b, 1};
    }
    if (len > n)
        return {kInvalidBase + b, 1};
    for (int i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return {kInvalidBase + b, 1};
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {kInvalidBase + b, 1};
    return {cp, len};
}

void encode(QByteArray& out, char32_t cp)
{
    if (cp >= kInvalidBase) {
        out += char(cp - kInvalidBase);
    } else if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

inline char32_t foldUnit(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    return c >= kInvalidBase ? c : QChar::toCaseFolded(c);
}

// --- upper() and lower() ---------------------------------------------------------

template <char32_t (*Map)(char32_t)>
void fnMapCase(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const auto* s = sqlite3_value_text(argv[0]);
    if (!s) {
        sqlite3_result_null(ctx);
        return;
    }
    const int n = sqlite3_value_bytes(argv[0]);
    QByteArray out;
    out.reserve(n + 4);
    for (int i = 0; i < n;) {
        const Unit u = decode(s + i, n - i);
        encode(out, u.cp >= kInvalidBase ? u.cp : Map(u.cp));
        i += u.bytes;
    }
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

char32_t toUpperUnit(char32_t c)
{
    return QChar::toUpper(c);
}

char32_t toLowerUnit(char32_t c)
{
    return QChar::toLower(c);
}

// --- LIKE ------------------------------------------------------------------------

// A pattern read once per statement (kept as SQLite's auxiliary data of the
// pattern argument): folded literals, '_' (one unit) and '%' (any units).
struct Pattern {
    enum Kind : char32_t { One = 0xFFFFFFFE, Any = 0xFFFFFFFF };
    QByteArray source;
    QByteArray escape;
    std::vector<char32_t> items;
    bool matchesNothing = false; // ends in a lone escape character

    // The folded literals before the first wildcard.
    std::vector<char32_t> prefix() const
    {
        std::vector<char32_t> p;
        for (char32_t c : items) {
            if (c == One || c == Any)
                break;
            p.push_back(c);
        }
        return p;
    }
};

std::unique_ptr<Pattern> compile(const unsigned char* s, int n, const QByteArray& escape)
{
    auto p = std::make_unique<Pattern>();
    p->source = QByteArray(reinterpret_cast<const char*>(s), n);
    p->escape = escape;
    const char32_t esc =
        escape.isEmpty() ? 0xFFFFFFFD
                         : decode(reinterpret_cast<const unsigned char*>(escape.constData()), int(escape.size())).cp;
    for (int i = 0; i < n;) {
        Unit u = decode(s + i, n - i);
        i += u.bytes;
        if (u.cp == esc) {
            if (i >= n) {
                p->matchesNothing = true;
                break;
            }
            u = decode(s + i, n - i);
            i += u.bytes;
            p->items.push_back(foldUnit(u.cp));
        } else if (u.cp == '%') {
            if (p->items.empty() || p->items.back() != Pattern::Any)
                p->items.push_back(Pattern::Any);
        } else if (u.cp == '_') {
            p->items.push_back(Pattern::One);
        } else {
            p->items.push_back(foldUnit(u.cp));
        }
    }
    return p;
}

bool matches(const Pattern& p, const unsigned char* s, int n)
{
    if (p.matchesNothing)
        return false;
    const std::vector<char32_t>& items = p.items;
    const size_t count = items.size();
    size_t pi = 0;
    int si = 0;
    size_t starItem = size_t(-1);
    int starText = 0;
    while (si < n) {
        const Unit u = decode(s + si, n - si);
        if (pi < count && items[pi] == Pattern::Any) {
            starItem = pi++;
            starText = si;
            continue;
        }
        if (pi < count && (items[pi] == Pattern::One || items[pi] == foldUnit(u.cp))) {
            ++pi;
            si += u.bytes;
            continue;
        }
        if (starItem == size_t(-1))
            return false;
        // Let the last '%' take one more unit and try again from there.
        pi = starItem + 1;
        starText += decode(s + starText, n - starText).bytes;
        si = starText;
    }
    while (pi < count && items[pi] == Pattern::Any)
        ++pi;
    return pi == count;
}

// The pattern argument of a call, compiled once and kept by SQLite while the
// argument stays the same.
struct PatternArg {
    const Pattern* p = nullptr;
    std::unique_ptr<Pattern> fresh;

    // Reads the pattern (and escape, may be null); false after an error or a Null
    // result has been set.
    bool read(sqlite3_context* ctx, sqlite3_value* pattern, sqlite3_value* escapeArg)
    {
        const auto* pat = sqlite3_value_text(pattern);
        if (!pat) {
            sqlite3_result_null(ctx);
            return false;
        }
        const int patBytes = sqlite3_value_bytes(pattern);
        if (patBytes > sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
            sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
            return false;
        }
        QByteArray escape;
        if (escapeArg) {
            const auto* e = sqlite3_value_text(escapeArg);
            if (!e) {
                sqlite3_result_null(ctx);
                return false;
            }
            const int eBytes = sqlite3_value_bytes(escapeArg);
            if (eBytes == 0 || decode(e, eBytes).bytes != eBytes) {
                sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
                return false;
            }
            escape = QByteArray(reinterpret_cast<const char*>(e), eBytes);
        }
        const auto* cached = static_cast<const Pattern*>(sqlite3_get_auxdata(ctx, 0));
        if (cached && cached->escape == escape && cached->source.size() == patBytes &&
            std::memcmp(cached->source.constData(), pat, size_t(patBytes)) == 0) {
            p = cached;
            return true;
        }
        fresh = compile(pat, patBytes, escape);
        p = fresh.get();
        return true;
    }

    // Hands a freshly compiled pattern to SQLite; called last, as SQLite may free it at once.
    void keep(sqlite3_context* ctx)
    {
        if (fresh)
            sqlite3_set_auxdata(ctx, 0, fresh.release(), [](void* x) { delete static_cast<Pattern*>(x); });
        p = nullptr;
    }
};

// like(pattern, text[, escape]), as SQLite calls it for text LIKE pattern [ESCAPE e].
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    PatternArg a;
    if (!a.read(ctx, argv[0], argc == 3 ? argv[2] : nullptr))
        return;
    const auto* text = sqlite3_value_text(argv[1]);
    if (!text)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int(ctx, matches(*a.p, text, sqlite3_value_bytes(argv[1])) ? 1 : 0);
    a.keep(ctx);
}

// The prefix a text must start with (folded) to match the pattern, stopped before
// anything the NOCASE order does not sort among letters (an ill-formed byte).
std::vector<char32_t> boundPrefix(const Pattern& p)
{
    std::vector<char32_t> prefix = p.prefix();
    for (size_t i = 0; i < prefix.size(); ++i)
        if (prefix[i] >= kInvalidBase) {
            prefix.resize(i);
            break;
        }
    return prefix;
}

// hd_like_low(pattern[, escape]): the least text (in NOCASE order) that can match.
void fnLikeLow(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    PatternArg a;
    if (!a.read(ctx, argv[0], argc == 2 ? argv[1] : nullptr))
        return;
    QByteArray out;
    for (char32_t c : boundPrefix(*a.p))
        encode(out, c);
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
    a.keep(ctx);
}

// Raises the last character of a folded prefix to the next character that folds
// to itself (so the collation reads the bound as written), dropping characters
// that have no such successor; false when none is left.
bool raiseLast(std::vector<char32_t>& prefix)
{
    while (!prefix.empty()) {
        char32_t d = prefix.back() + 1;
        while (d <= 0x10FFFF && ((d >= 0xD800 && d <= 0xDFFF) || foldUnit(d) != d))
            ++d;
        if (d <= 0x10FFFF) {
            prefix.back() = d;
            return true;
        }
        prefix.pop_back();
    }
    return false;
}

// hd_like_high(pattern[, escape]): a value above every text that can match: the
// prefix raised, or without one an empty BLOB, which sorts above every text.
void fnLikeHigh(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    PatternArg a;
    if (!a.read(ctx, argv[0], argc == 2 ? argv[1] : nullptr))
        return;
    std::vector<char32_t> prefix = boundPrefix(*a.p);
    a.keep(ctx);
    if (!raiseLast(prefix)) {
        sqlite3_result_zeroblob(ctx, 0);
        return;
    }
    QByteArray out;
    for (char32_t c : prefix)
        encode(out, c);
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// hd_like_is_range(pattern[, escape]): 1 when the pattern is its prefix and one
// '%' and the range of the two bounds holds exactly the texts that match (the last
// character of the prefix has a successor), so the LIKE need not run row by row.
void fnLikeIsRange(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    PatternArg a;
    if (!a.read(ctx, argv[0], argc == 2 ? argv[1] : nullptr))
        return;
    const std::vector<char32_t> prefix = boundPrefix(*a.p);
    const std::vector<char32_t>& items = a.p->items;
    bool exact = !a.p->matchesNothing && items.size() == prefix.size() + 1 && items.back() == Pattern::Any;
    if (exact && !prefix.empty()) {
        std::vector<char32_t> raised = prefix;
        exact = raiseLast(raised) && raised.size() == prefix.size();
    }
    a.keep(ctx);
    sqlite3_result_int(ctx, exact ? 1 : 0);
}

// The NOCASE order of two UTF-8 texts: their folded units, one after the other.
int compareFolded(const char* a, int aBytes, const char* b, int bBytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(a);
    const auto* t = reinterpret_cast<const unsigned char*>(b);
    int i = 0;
    int j = 0;
    while (i < aBytes && j < bBytes) {
        char32_t x;
        char32_t y;
        if (s[i] < 0x80 && t[j] < 0x80) {
            x = foldUnit(s[i++]);
            y = foldUnit(t[j++]);
        } else {
            const Unit u = decode(s + i, aBytes - i);
            const Unit v = decode(t + j, bBytes - j);
            x = foldUnit(u.cp);
            y = foldUnit(v.cp);
            i += u.bytes;
            j += v.bytes;
        }
        if (x != y)
            return x < y ? -1 : 1;
    }
    return (i < aBytes) - (j < bBytes);
}

int collateNoCase(void*, int aBytes, const void* a, int bBytes, const void* b)
{
    return compareFolded(static_cast<const char*>(a), aBytes, static_cast<const char*>(b), bBytes);
}

} // namespace

bool installTextFolding(sqlite3* db)
{
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    bool ok = sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collateNoCase, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function_v2(db, "upper", 1, det, nullptr, fnMapCase<toUpperUnit>, nullptr, nullptr,
                                          nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function_v2(db, "lower", 1, det, nullptr, fnMapCase<toLowerUnit>, nullptr, nullptr,
                                          nullptr) == SQLITE_OK;
    for (int args : {2, 3}) {
        ok = ok &&
             sqlite3_create_function_v2(db, "like", args, det, nullptr, fnLike, nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = ok && sqlite3_create_function_v2(db, "hd_like_low", args - 1, det, nullptr, fnLikeLow, nullptr, nullptr,
                                              nullptr) == SQLITE_OK;
        ok = ok && sqlite3_create_function_v2(db, "hd_like_high", args - 1, det, nullptr, fnLikeHigh, nullptr, nullptr,
                                              nullptr) == SQLITE_OK;
        ok = ok && sqlite3_create_function_v2(db, "hd_like_is_range", args - 1, det, nullptr, fnLikeIsRange, nullptr,
                                              nullptr, nullptr) == SQLITE_OK;
    }
    return ok;
}

// --- Prefix searches ----------------------------------------------------------------

namespace {

enum class Tok { Word, Quoted, String, Number, Param, Op, Open, Close, Comma, Semi, Dot };

struct Token {
    Tok kind;
    int begin;
    int end;
};

bool identByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c >= 0x80;
}

std::vector<Token> tokenize(const QByteArray& sql)
{
    std::vector<Token> out;
    const auto* s = reinterpret_cast<const unsigned char*>(sql.constData());
    const int n = int(sql.size());
    int i = 0;
    auto closeAt = [&](int from, unsigned char close) {
        int j = from;
        while (j < n) {
            if (s[j] == close) {
                if (close == '\'' && j + 1 < n && s[j + 1] == '\'') { // '' inside a literal
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const unsigned char c = s[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int j = sql.indexOf("*/", i + 2);
            i = j < 0 ? n : j + 2;
        } else if (c == '\'') {
            const int j = closeAt(i + 1, '\'');
            out.push_back({Tok::String, i, j});
            i = j;
        } else if ((c == 'x' || c == 'X') && i + 1 < n && s[i + 1] == '\'') {
            const int j = closeAt(i + 2, '\'');
            out.push_back({Tok::String, i, j});
            i = j;
        } else if (c == '"' || c == '`' || c == '[') {
            const int j = closeAt(i + 1, c == '[' ? ']' : c);
            out.push_back({Tok::Quoted, i, j});
            i = j;
        } else if ((c >= '0' && c <= '9') || (c == '.' && i + 1 < n && s[i + 1] >= '0' && s[i + 1] <= '9')) {
            int j = i + 1;
            while (j < n && (identByte(s[j]) || s[j] == '.' ||
                             ((s[j] == '+' || s[j] == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E'))))
                ++j;
            out.push_back({Tok::Number, i, j});
            i = j;
        } else if (c == '?' || c == ':' || c == '@' || c == '$') {
            int j = i + 1;
            while (j < n && identByte(s[j]))
                ++j;
            out.push_back({Tok::Param, i, j});
            i = j;
        } else if (identByte(c)) {
            int j = i + 1;
            while (j < n && identByte(s[j]))
                ++j;
            out.push_back({Tok::Word, i, j});
            i = j;
        } else if (c == '(' || c == ')' || c == ',' || c == ';' || c == '.') {
            out.push_back({c == '('   ? Tok::Open
                           : c == ')' ? Tok::Close
                           : c == ',' ? Tok::Comma
                           : c == ';' ? Tok::Semi
                                      : Tok::Dot,
                           i, i + 1});
            ++i;
        } else {
            static const char* const pairs[] = {"||", "<=", ">=", "<>", "!=", "==", "<<", ">>"};
            int len = 1;
            for (const char* p : pairs)
                if (i + 1 < n && s[i] == p[0] && s[i + 1] == p[1])
                    len = 2;
            out.push_back({Tok::Op, i, i + len});
            i += len;
        }
    }
    return out;
}

// One statement of the text being rewritten.
class Statement {
public:
    Statement(sqlite3* db, const QByteArray& sql, const std::vector<Token>& tokens, int first, int last)
        : db_(db), sql_(sql), t_(tokens), first_(first), last_(last)
    {
    }

    // Appends the statement's text, rewritten, from the start of token `first` to
    // the end of token `last - 1` (nothing between statements is lost: the caller
    // copies the gaps); with `checked`, as written when SQLite does not accept the rewrite.
    void rewrite(QByteArray& out, bool checked);

private:
    struct Source {
        QByteArray schema;
        QByteArray table; // lower case; empty for a subquery
        QByteArray alias; // lower case
        bool derived = false;
    };
    struct Search {
        int lhs;    // first token of the column
        int like;   // the LIKE token
        int patEnd; // end of the pattern operand
        int escEnd; // end of the escape operand, or -1
        int end;    // one past the last token of the search
    };

    QByteArray text(int i) const { return sql_.mid(t_[i].begin, t_[i].end - t_[i].begin); }
    bool word(int i, const char* w) const
    {
        return i >= first_ && i < last_ && t_[i].kind == Tok::Word && text(i).compare(w, Qt::CaseInsensitive) == 0;
    }
    bool wordIn(int i, std::initializer_list<const char*> words) const
    {
        for (const char* w : words)
            if (word(i, w))
                return true;
        return false;
    }
    bool is(int i, Tok k) const { return i >= first_ && i < last_ && t_[i].kind == k; }
    bool ident(int i) const { return is(i, Tok::Word) || is(i, Tok::Quoted); }
    QByteArray name(int i) const
    {
        QByteArray n = text(i);
        if (t_[i].kind == Tok::Quoted)
            n = n.mid(1, n.size() - 2);
        return n.toLower();
    }
    // One past the parenthesis closing the one at i.
    int skipGroup(int i) const
    {
        int depth = 0;
        for (int j = i; j < last_; ++j) {
            if (t_[j].kind == Tok::Open)
                ++depth;
            else if (t_[j].kind == Tok::Close && --depth == 0)
                return j + 1;
        }
        return last_;
    }
    bool keyword(int i) const
    {
        return wordIn(i, {"ESCAPE",   "AND",     "OR",        "NOT",     "THEN",  "WHEN",   "ELSE",      "END",
                          "ORDER",    "GROUP",   "HAVING",    "LIMIT",   "UNION", "EXCEPT", "INTERSECT", "WINDOW",
                          "FROM",     "WHERE",   "ON",        "IS",      "IN",    "LIKE",   "GLOB",      "MATCH",
                          "REGEXP",   "BETWEEN", "COLLATE",   "AS",      "ASC",   "DESC",   "ISNULL",    "NOTNULL",
                          "CASE",     "SELECT",  "EXISTS",    "JOIN",    "USING", "LEFT",   "INNER",     "CROSS",
                          "SET",      "VALUES",  "RETURNING", "NATURAL", "OUTER", "RIGHT",  "FULL",      "INDEXED",
                          "DISTINCT", "ALL",     "NULL"});
    }
    // One past an operand made of names, literals, parameters, calls and groups
    // joined by || (what binds tighter than LIKE and is safe to repeat); -1 if none.
    int operand(int i) const
    {
        int j = i;
        for (;;) {
            if (is(j, Tok::Open)) {
                j = skipGroup(j);
            } else if ((ident(j) && !keyword(j)) || is(j, Tok::String) || is(j, Tok::Number) || is(j, Tok::Param)) {
                ++j;
                while (is(j, Tok::Dot) && ident(j + 1))
                    j += 2;
                if (is(j, Tok::Open))
                    j = skipGroup(j);
            } else {
                return -1;
            }
            if (is(j, Tok::Op) && text(j) == "||") {
                ++j;
                continue;
            }
            return j;
        }
    }

    std::vector<Source> sources() const;
    std::vector<QByteArray> commonTables() const;
    bool textColumn(const std::vector<Source>& sources, const std::vector<QByteArray>& ctes, int lhs, int like) const;
    std::vector<Search> searches() const;

    sqlite3* db_;
    const QByteArray& sql_;
    const std::vector<Token>& t_;
    int first_;
    int last_;
};

std::vector<Statement::Source> Statement::sources() const
{
    std::vector<Source> out;
    for (int i = first_; i < last_; ++i) {
        const bool update = word(i, "UPDATE") && !word(i + 1, "SET") && !word(i - 1, "DO");
        if (!word(i, "FROM") && !word(i, "JOIN") && !update)
            continue;
        int j = i + 1;
        if (update && wordIn(j, {"OR"}))
            j += 2; // UPDATE OR REPLACE ...
        for (;;) {
            Source s;
            if (is(j, Tok::Open)) {
                s.derived = true;
                j = skipGroup(j);
            } else if (ident(j)) {
                s.table = name(j++);
                if (is(j, Tok::Dot) && ident(j + 1)) {
                    s.schema = s.table;
                    s.table = name(j + 1);
                    j += 2;
                }
                if (is(j, Tok::Open)) { // a table-valued function
                    s.derived = true;
                    j = skipGroup(j);
                }
            } else {
                break;
            }
            if (word(j, "AS"))
                ++j;
            if (ident(j) && !keyword(j))
                s.alias = name(j++);
            out.push_back(s);
            if (!is(j, Tok::Comma) || !word(i, "FROM"))
                break;
            ++j;
        }
    }
    return out;
}

// Names given to common table expressions (and windows): `name [(...)] AS (`.
std::vector<QByteArray> Statement::commonTables() const
{
    std::vector<QByteArray> out;
    for (int i = first_; i < last_; ++i) {
        if (!word(i, "AS") || !is(i + 1, Tok::Open))
            continue;
        int k = i - 1;
        if (is(k, Tok::Close)) {
            int depth = 0;
            for (; k >= first_; --k) {
                if (t_[k].kind == Tok::Close)
                    ++depth;
                else if (t_[k].kind == Tok::Open && --depth == 0)
                    break;
            }
            --k;
        }
        if (k >= first_ && ident(k))
            out.push_back(name(k));
    }
    return out;
}

// True when the column before the LIKE at `like` is a column of one table of the
// statement, declared with text affinity: its values are text (or Null), so the
// range holds every value the LIKE can match.
bool Statement::textColumn(const std::vector<Source>& sources, const std::vector<QByteArray>& ctes, int lhs,
                           int like) const
{
    const QByteArray column = name(like - 1);
    const Source* found = nullptr;
    if (like - lhs == 3) {
        const QByteArray qualifier = name(lhs);
        for (const Source& s : sources) {
            if ((s.alias.isEmpty() ? s.table : s.alias) != qualifier)
                continue;
            if (found)
                return false;
            found = &s;
        }
    } else if (sources.size() == 1) {
        found = &sources.front();
    }
    if (!found || found->derived)
        return false;
    if (found->schema.isEmpty())
        for (const QByteArray& cte : ctes)
            if (cte == found->table)
                return false;
    const char* type = nullptr;
    if (sqlite3_table_column_metadata(db_, found->schema.isEmpty() ? nullptr : found->schema.constData(),
                                      found->table.constData(), column.constData(), &type, nullptr, nullptr, nullptr,
                                      nullptr) != SQLITE_OK ||
        !type)
        return false;
    const QByteArray decl = QByteArray(type).toUpper();
    return !decl.contains("INT") && (decl.contains("CHAR") || decl.contains("CLOB") || decl.contains("TEXT"));
}

std::vector<Statement::Search> Statement::searches() const
{
    std::vector<Search> out;
    int taken = first_; // searches never overlap
    for (int i = first_ + 1; i < last_; ++i) {
        if (!word(i, "LIKE") || word(i - 1, "NOT") || !ident(i - 1))
            continue;
        int lhs = i - 1;
        if (is(i - 2, Tok::Dot) && ident(i - 3)) {
            lhs = i - 3;
            if (is(i - 4, Tok::Dot))
                continue;
        }
        if (lhs < taken)
            continue;
        const int before = lhs - 1;
        if (before >= first_ && !is(before, Tok::Open) && !is(before, Tok::Comma) &&
            !wordIn(before, {"WHERE", "ON", "AND", "OR", "NOT", "WHEN", "THEN", "ELSE", "HAVING"}))
            continue;
        Search s{lhs, i, operand(i + 1), -1, 0};
        if (s.patEnd < 0)
            continue;
        s.end = s.patEnd;
        if (word(s.end, "ESCAPE")) {
            s.escEnd = operand(s.end + 1);
            if (s.escEnd < 0)
                continue;
            s.end = s.escEnd;
        }
        if (s.end < last_ && !is(s.end, Tok::Close) && !is(s.end, Tok::Comma) &&
            !wordIn(s.end, {"AND",    "OR",    "THEN",  "WHEN",   "ELSE",      "END",      "ORDER", "GROUP",
                            "HAVING", "LIMIT", "UNION", "EXCEPT", "INTERSECT", "WINDOW",   "FROM",  "AS",
                            "JOIN",   "LEFT",  "INNER", "CROSS",  "WHERE",     "RETURNING"}))
            continue;
        out.push_back(s);
        taken = s.end;
    }
    return out;
}

void Statement::rewrite(QByteArray& out, bool checked)
{
    std::vector<Search> found;
    {
        const std::vector<Search> all = searches();
        if (!all.empty()) {
            const std::vector<Source> src = sources();
            const std::vector<QByteArray> ctes = commonTables();
            for (const Search& s : all)
                if (textColumn(src, ctes, s.lhs, s.like))
                    found.push_back(s);
        }
    }
    // A repeated '?' would become a second parameter: number them as SQLite does
    // (the k-th is ?k), unless the statement also uses other forms.
    bool anonymous = false;
    bool other = false;
    for (int i = first_; i < last_; ++i)
        if (t_[i].kind == Tok::Param)
            (t_[i].end - t_[i].begin == 1 && sql_[t_[i].begin] == '?' ? anonymous : other) = true;
    if (anonymous && other)
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [&](const Search& s) {
                                       for (int i = s.like; i < s.end; ++i)
                                           if (t_[i].kind == Tok::Param && t_[i].end - t_[i].begin == 1)
                                               return true;
                                       return false;
                                   }),
                    found.end());
    std::vector<int> number(size_t(last_ - first_), 0);
    if (!found.empty() && anonymous && !other) {
        int k = 0;
        for (int i = first_; i < last_; ++i)
            if (t_[i].kind == Tok::Param)
                number[size_t(i - first_)] = ++k;
    }
    auto piece = [&](int from, int to) {
        QByteArray p;
        for (int i = from; i < to; ++i) {
            if (i > from)
                p += sql_.mid(t_[i - 1].end, t_[i].begin - t_[i - 1].end);
            const int k = number[size_t(i - first_)];
            p += k ? "?" + QByteArray::number(k) : text(i);
        }
        return p;
    };
    const QByteArray original = sql_.mid(t_[first_].begin, t_[last_ - 1].end - t_[first_].begin);
    if (found.empty()) {
        out += original;
        return;
    }
    QByteArray changed;
    size_t next = 0;
    int i = first_;
    while (i < last_) {
        if (i > first_)
            changed += sql_.mid(t_[i - 1].end, t_[i].begin - t_[i - 1].end);
        if (next < found.size() && found[next].lhs == i) {
            const Search& s = found[next++];
            const QByteArray column = piece(s.lhs, s.like);
            QByteArray args = piece(s.like + 1, s.patEnd);
            if (s.escEnd >= 0)
                args += ", " + piece(s.patEnd + 1, s.escEnd);
            changed += "(" + column + " COLLATE NOCASE >= hd_like_low(" + args + ") AND " + column +
                       " COLLATE NOCASE < hd_like_high(" + args + ") AND (hd_like_is_range(" + args + ") OR " +
                       piece(s.lhs, s.end) + "))";
            i = s.end;
            continue;
        }
        changed += piece(i, i + 1);
        ++i;
    }
    // Unchecked, a piece that is no whole statement (a trigger's body is cut at its
    // semicolons) stays as it is, as its probe below would fail.
    if (!checked) {
        out += sqlite3_complete((changed + ';').constData()) ? changed : original;
        return;
    }
    // What SQLite does not accept as rewritten (a form the reading above took for
    // another) runs as written: matched row by row, and its own errors reported.
    sqlite3_stmt* probe = nullptr;
    const bool accepted =
        sqlite3_prepare_v2(db_, changed.constData(), int(changed.size()), &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    out += accepted ? changed : original;
}

} // namespace

QByteArray foldPrefixSearches(sqlite3* db, const QByteArray& sql, bool checked)
{
    if (!sql.contains("LIKE") && !sql.contains("like") && !sql.toUpper().contains("LIKE"))
        return sql; // most statements: nothing to look at
    const std::vector<Token> tokens = tokenize(sql);
    QByteArray out;
    out.reserve(sql.size() + 128);
    int first = 0;
    int copied = 0; // bytes of sql written so far
    const int count = int(tokens.size());
    for (int i = 0; i <= count; ++i) {
        if (i < count && tokens[i].kind != Tok::Semi)
            continue;
        if (i > first) {
            out += sql.mid(copied, tokens[first].begin - copied);
            Statement(db, sql, tokens, first, i).rewrite(out, checked);
            copied = tokens[i - 1].end;
        }
        first = i + 1;
    }
    out += sql.mid(copied);
    return out;
}

} // namespace db
