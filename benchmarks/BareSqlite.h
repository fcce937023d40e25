#pragma once

// Bare SQLite, the other side of the benchmarks' ratios: one file opened without the gateway,
// with the settings the embedded backend gives its files (journal, synchronous, page cache,
// busy timeout, the letter-case folding of NOCASE, LIKE, UPPER and LOWER), so that a ratio
// compares like with like.

#include "db/EmbeddedConnection.h"
#include "db/TextFolding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The embedded backend's settings on a bare connection, for the schema given (main or an
// attached one); the connection's own (busy timeout, letter case) with `whole`.
inline void projectSettings(sqlite3* db, const QByteArray& schema, bool whole)
{
    if (whole) {
        // The program's bound on all of SQLite's memory in the process (set once, as it does).
        if (sqlite3_soft_heap_limit64(-1) == 0)
            sqlite3_soft_heap_limit64(db::EmbeddedConnection::kHeapLimitBytes);
        sqlite3_busy_timeout(db, 15000);
        if (!db::installTextFolding(db))
            throw std::runtime_error("letter-case folding");
    }
    const QByteArray sql = "PRAGMA " + schema + ".journal_mode=DELETE; PRAGMA " + schema +
                           ".synchronous=FULL; PRAGMA " + schema + ".cache_size=-" +
                           QByteArray::number(db::EmbeddedConnection::kPageCacheKiB);
    check(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), db, sql.constData());
}

inline void projectSettings(sqlite3* db)
{
    projectSettings(db, "main", true);
}

struct Bare {
    sqlite3* db = nullptr;
    explicit Bare(const QString& file)
    {
        check(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), db, "open");
        projectSettings(db);
    }
    ~Bare() { sqlite3_close(db); }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;
    // A file attached here gets the same settings.
    void exec(const char* sql)
    {
        check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db, sql);
        if (sqlite3_strnicmp(sql, "ATTACH", 6) == 0) {
            sqlite3_stmt* list = prepare("PRAGMA database_list");
            while (sqlite3_step(list) == SQLITE_ROW) {
                const QByteArray schema(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
                if (schema != "main" && schema != "temp")
                    projectSettings(db, schema, false);
            }
            sqlite3_finalize(list);
        }
    }
    // With the prefix ranges the embedded backend adds to a LIKE (its LIKE folds letter case,
    // which SQLite's index use for LIKE does not know), so both run the same statement.
    sqlite3_stmt* prepare(const char* sql)
    {
        const QByteArray text = db::foldPrefixSearches(db, QByteArray(sql));
        sqlite3_stmt* s = nullptr;
        check(sqlite3_prepare_v2(db, text.constData(), int(text.size()), &s, nullptr), db, sql);
        return s;
    }
};

inline void bindText(sqlite3_stmt* s, int i, const QByteArray& v)
{
    sqlite3_bind_text(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
}

// Runs an insert and makes the statement ready for the next row.
inline void stepReset(sqlite3_stmt* s, sqlite3* db)
{
    check(sqlite3_step(s), db, "insert");
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

// Steps a bound statement to its end reading every column as text, and answers the rows read.
inline int drainBound(sqlite3_stmt* s)
{
    int n = 0;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
        ++n;
    }
    sqlite3_reset(s);
    return n;
}

// Binds the key as value 1, steps the statement to its end reading every column
// as text, and answers the rows read.
inline int drain(sqlite3_stmt* s, const QByteArray& key)
{
    bindText(s, 1, key);
    return drainBound(s);
}

// One value a statement ran with, as the trace shows it.
struct Value {
    enum class Kind { Null, Integer, Real, Text, Blob, ZeroBlob } kind = Kind::Null;
    sqlite3_int64 integer = 0;
    double real = 0;
    QByteArray bytes;
};

// A statement as the program ran it: its text (parameters in place) and the value of each
// parameter, bound again on every replay as the program binds it.
struct Ran {
    QByteArray sql;
    std::vector<Value> values; // by parameter index - 1
    bool unread = false;       // the values could not be read from the trace
};

// A recorded statement prepared on a bare connection; throws when it cannot be, or when its
// values were not read.
inline sqlite3_stmt* prepareRan(sqlite3* db, const Ran& ran)
{
    if (ran.unread)
        throw std::runtime_error("the values of a statement cannot be read: " + ran.sql.toStdString());
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, ran.sql.constData(), int(ran.sql.size()), &s, nullptr), db, ran.sql.constData());
    return s;
}

namespace detail {

// The literal SQLite's expanded text gives a value (NULL, a number, 'text', x'hex',
// zeroblob(n)) read at `p`; false when it is none of them.
inline bool readLiteral(const char*& p, Value& v)
{
    v = Value();
    if (std::strncmp(p, "NULL", 4) == 0) {
        v.kind = Value::Kind::Null;
        p += 4;
        return true;
    }
    if (*p == '\'') {
        v.kind = Value::Kind::Text;
        for (++p; *p; ++p) {
            if (*p == '\'') {
                if (p[1] != '\'') {
                    ++p;
                    return true;
                }
                ++p;
            }
            v.bytes += *p;
        }
        return false;
    }
    if ((*p == 'x' || *p == 'X') && p[1] == '\'') {
        v.kind = Value::Kind::Blob;
        const char* q = p + 2;
        while (*q && *q != '\'')
            ++q;
        if (*q != '\'')
            return false;
        v.bytes = QByteArray::fromHex(QByteArray(p + 2, int(q - p - 2)));
        p = q + 1;
        return true;
    }
    if (std::strncmp(p, "zeroblob(", 9) == 0) {
        v.kind = Value::Kind::ZeroBlob;
        char* end = nullptr;
        v.integer = std::strtoll(p + 9, &end, 10);
        if (*end != ')')
            return false;
        p = end + 1;
        return true;
    }
    const char* q = p;
    if (*q == '-')
        ++q;
    if (!std::isdigit(static_cast<unsigned char>(*q)))
        return false;
    while (std::isdigit(static_cast<unsigned char>(*q)))
        ++q;
    if (*q == '.' || *q == 'e' || *q == 'E') {
        char* end = nullptr;
        v.kind = Value::Kind::Real;
        v.real = std::strtod(p, &end);
        p = end;
    } else {
        char* end = nullptr;
        v.kind = Value::Kind::Integer;
        v.integer = std::strtoll(p, &end, 10);
        p = end;
    }
    return true;
}

// The values of a running statement, read by walking its text and its expanded text side by
// side: the two are the same but where a parameter stands in one and its literal in the other.
inline bool valuesOf(sqlite3_stmt* stmt, const char* sql, const char* expanded, std::vector<Value>& values)
{
    values.assign(size_t(sqlite3_bind_parameter_count(stmt)), Value());
    int next = 1;
    const char* a = sql;
    const char* b = expanded;
    while (*a) {
        if (*a == *b) {
            ++a;
            ++b;
            continue;
        }
        const char* token = a;
        if (*a != '?' && *a != ':' && *a != '@' && *a != '$')
            return false;
        ++a;
        while (std::isalnum(static_cast<unsigned char>(*a)) || *a == '_')
            ++a;
        const QByteArray name(token, int(a - token));
        const int index = name == "?"      ? next
                          : name[0] == '?' ? name.mid(1).toInt()
                                           : sqlite3_bind_parameter_index(stmt, name.constData());
        if (index < 1 || index > int(values.size()) || !readLiteral(b, values[size_t(index - 1)]))
            return false;
        next = std::max(next, index + 1);
    }
    return *b == '\0';
}

} // namespace detail

// A trace callback (SQLITE_TRACE_STMT, the context a std::vector<Ran>) that records the
// statements a connection runs, with their values, as SQLite ran them: trigger bodies,
// attaching, savepoints, pragmas and the read-lock probe are the gateway's own and left out.
inline int recordStatement(unsigned, void* context, void* p, void* x)
{
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    const char* text = static_cast<const char*>(x);
    const char* statement = sqlite3_sql(stmt);
    if (!text || !statement || std::strcmp(text, statement) != 0) // a trigger's program
        return 0;
    while (*text == ' ' || *text == '\n' || *text == '\t' || *text == '\r')
        ++text;
    static const char* const skipped[] = {
        "ATTACH", "DETACH", "SAVEPOINT", "RELEASE", "PRAGMA", "ROLLBACK TO", "SELECT 1, (SELECT 1 FROM"};
    for (const char* s : skipped)
        if (sqlite3_strnicmp(text, s, int(std::strlen(s))) == 0)
            return 0;
    char* expanded = sqlite3_expanded_sql(stmt);
    Ran ran{QByteArray(statement), {}};
    const bool read = expanded && detail::valuesOf(stmt, statement, expanded, ran.values);
    sqlite3_free(expanded);
    ran.unread = !read;
    static_cast<std::vector<Ran>*>(context)->push_back(std::move(ran));
    return 0;
}

// Binds the values a statement ran with.
inline void bindValues(sqlite3_stmt* s, const std::vector<Value>& values)
{
    for (size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        const int at = int(i + 1);
        switch (v.kind) {
        case Value::Kind::Null:
            sqlite3_bind_null(s, at);
            break;
        case Value::Kind::Integer:
            sqlite3_bind_int64(s, at, v.integer);
            break;
        case Value::Kind::Real:
            sqlite3_bind_double(s, at, v.real);
            break;
        case Value::Kind::Text:
            sqlite3_bind_text(s, at, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
            break;
        case Value::Kind::Blob:
            sqlite3_bind_blob(s, at, v.bytes.constData(), int(v.bytes.size()), SQLITE_STATIC);
            break;
        case Value::Kind::ZeroBlob:
            sqlite3_bind_zeroblob(s, at, int(v.integer));
            break;
        }
    }
}

// What a connection ran: its statements as recordStatement keeps them, with the rows each gave.
struct Recording {
    std::vector<Ran> ran;
    std::vector<int> rows;
    // A statement's latest run among ran, with its text: SQLite's own statements (reading a
    // schema, say) trace rows but no start, and may stand where a finalized one stood.
    std::map<void*, std::pair<size_t, QByteArray>> last;
};

inline int recordWithRows(unsigned type, void* context, void* p, void* x)
{
    auto* r = static_cast<Recording*>(context);
    if (type == SQLITE_TRACE_ROW) {
        const auto it = r->last.find(p);
        const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
        if (it != r->last.end() && text && it->second.second == text)
            ++r->rows[it->second.first];
        return 0;
    }
    const size_t before = r->ran.size();
    recordStatement(type, &r->ran, p, x);
    if (r->ran.size() > before) {
        r->rows.push_back(0);
        r->last[p] = {before, QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(p)))};
    } else {
        r->last.erase(p);
    }
    return 0;
}

// The statements `work` runs on a connection, with their values and the rows they gave.
inline Recording record(sqlite3* db, const std::function<void()>& work)
{
    Recording r;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, recordWithRows, &r);
    try {
        work();
    } catch (...) {
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        throw;
    }
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    r.last.clear();
    return r;
}

// Recorded statements prepared once on a bare connection and run again with their values bound,
// every column read as text; run() answers whether each gave the rows it gave when recorded.
class Replay {
public:
    Replay(sqlite3* db, Recording recorded) : recorded_(std::move(recorded))
    {
        for (const Ran& ran : recorded_.ran)
            statements_.push_back(prepareRan(db, ran));
    }
    ~Replay()
    {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // Each statement bound, stepped through the rows the program read from it, and once more (to
    // its end, where the program read all); false, the first time told, when one gave fewer.
    bool run()
    {
        bool same = !statements_.empty();
        for (size_t i = 0; i < statements_.size(); ++i) {
            sqlite3_stmt* s = statements_[i];
            bindValues(s, recorded_.ran[i].values);
            const int columns = sqlite3_column_count(s);
            int n = 0;
            while (n < recorded_.rows[i] && sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(s, c));
                ++n;
            }
            if (n == recorded_.rows[i]) {
                const int rc = sqlite3_step(s);
                if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                    n = -1;
            }
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            if (n != recorded_.rows[i]) {
                if (same && !told_)
                    std::fprintf(stderr, "replay: %d of %d rows: %s\n", n, recorded_.rows[i], sqlite3_sql(s));
                told_ = true;
                same = false;
            }
        }
        return same;
    }
    size_t statements() const { return statements_.size(); }
    int rows() const
    {
        int n = 0;
        for (int r : recorded_.rows)
            n += r;
        return n;
    }

private:
    Recording recorded_;
    std::vector<sqlite3_stmt*> statements_;
    bool told_ = false;
};

// The benchmark's loop: bare SQLite replaying what `work` ran on the program's connection
// `program`, on a connection of the program's settings over `folder` used bare. Answers the
// rows the program read, with the rows and statements as counters; -1 (the benchmark skipped)
// when a replay gave fewer rows than the program read.
inline int replayLoop(benchmark::State& state, const QString& folder, sqlite3* program,
                      const std::function<void()>& work)
{
    db::EmbeddedConnection owner(folder);
    Replay replay(owner.handle(), record(program, work));
    bool same = true;
    for (auto _ : state)
        same = replay.run() && same;
    state.counters["rows"] = replay.rows();
    state.counters["statements"] = double(replay.statements());
    if (same)
        return replay.rows();
    state.SkipWithError("bare SQLite did not read the program's rows");
    return -1;
}

} // namespace bench
