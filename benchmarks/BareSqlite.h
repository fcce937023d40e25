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

#include <stdexcept>
#include <string>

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

} // namespace bench
