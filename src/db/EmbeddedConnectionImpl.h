#pragma once

// State shared by the files of the embedded backend, one per job:
//   EmbeddedConnection.cpp    opening, clock, queries and statements
//   EmbeddedClock.cpp         SQLite's own clock ('now') following the server clock
//   EmbeddedSqlFunctions.cpp  ISNUMERIC, LEN, GETDATE and the function scripts registered on the connection
//   EmbeddedNames.cpp         translation of hospital names into SQLite's
//   EmbeddedAttach.cpp        attaching the hospital databases on demand
//   EmbeddedStatements.cpp    the statement cache, binding and reading values
//   EmbeddedProcedures.cpp    procedure scripts, native procedures, scripts of statements
//   EmbeddedTransactions.cpp  transactions, savepoints and when the write lock is taken
//   EmbeddedWriteLock.cpp     the write lock itself, a queue shared by every process

#include "db/EmbeddedConnection.h"
#include "db/EmbeddedWriteLock.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <sqlite3.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {

struct ClockVfs;

constexpr int kStatementCacheSize = 64;
constexpr int kScriptCacheSize = 128;
constexpr int kBusyTimeoutMs = 15000;
constexpr int kPageCacheKiB = EmbeddedConnection::kPageCacheKiB;

// The driver's text of the last error; a fault of a file (read-only, cannot open, I/O,
// full disk, damaged, busy, locked) names the file, found among the databases of
// `concerned` (bit i: hospitalDatabases()[i]) when the connection's state does not tell.
QString driverText(sqlite3* db, quint32 concerned = 0);

// "yyyy-MM-dd HH:mm:ss.zzz" and "yyyy-MM-dd", the stored forms, written to `out`
// (kStoredDateRoom bytes, no terminating zero); answer the bytes written.
constexpr int kStoredDateRoom = 40;
int writeDateTime(char* out, const QDateTime& t);
int writeDate(char* out, const QDate& d);

// Rewrites hospital names into SQLite's; with `used`, notes the databases the text names
// (bit i: hospitalDatabases()[i]).
QString translateNames(const QString& sql, quint32* used);

// A scalar function of a hospital database whose embedded form is a script
// (database/functions/<DATABASE>/<name>.sql): one SELECT whose first column of its first
// row is the value, with the arguments bound to :p1 ... :pN; no row gives Null. It names
// only tables of its own database, which the call "DATABASE..name(" (or
// "DATABASE.dbo.name(") attaches; translation leaves the plain name.
// The compiled-in function scripts: "database..name" in lower case -> resource path.
const QHash<QString, QString>& functionScripts();
// The compiled-in procedure scripts, indexed once per process the same way.
const QHash<QString, QString>& procedureScripts();

// Room for the texts a statement is given as values, in UTF-8. They are bound without a
// copy (SQLITE_STATIC), so nothing given out moves until the statement's bindings are
// cleared (StatementUse) or it is finalised: what does not fit gets a block of its own,
// and the room grows to the whole at the next restart().
class BoundTexts {
public:
    // Before a statement's values are bound: the room given out before is reused.
    void restart();
    // Binds `s` as value i.
    int bind(sqlite3_stmt* stmt, int i, QStringView s);
    // Binds the stored form of a valid `date` or else `stamp` as value i.
    int bindStamp(sqlite3_stmt* stmt, int i, const QDate* date, const QDateTime* stamp);

private:
    char* take(size_t bytes)
    {
        wanted_ += bytes;
        if (used_ + bytes > room_.size())
            return overflow(bytes);
        char* out = room_.data() + used_;
        used_ += bytes;
        return out;
    }
    char* overflow(size_t bytes);
    // Of `taken` bytes given out at `out`, only `kept` are used.
    void keep(const char* out, size_t taken, size_t kept);

    std::vector<char> room_;
    size_t used_ = 0;
    std::vector<std::vector<char>> overflow_; // blocks given out beyond the room
    size_t wanted_ = 0;                       // the room this run would have needed
};

// A statement kept prepared, with what its runs need.
struct PreparedStatement {
    sqlite3_stmt* stmt = nullptr;
    QStringList fields;
    QList<int> kinds;                                   // column decoration: 0 plain, 1 DATE, 2 DATETIME
    std::shared_ptr<const Recordset::FieldIndex> index; // of fields, shared by the results
    int prepares = 0;                                   // SQLite's re-prepare count when the columns were described
    qsizetype lastRows = 0;                             // rows of the last run, to size the next result
    BoundTexts texts;
    // A procedure's statement: for each parameter, the call's value it takes (:pN gives N,
    // 1-based; 0 none), read from the parameters' names at the first call.
    std::vector<int> callValues;
    bool callValuesKnown = false;
};

struct EmbeddedConnection::Impl {
    sqlite3* db = nullptr;
    QDir folder;

    // SQLite attaches at most ten files besides main (SQLITE_MAX_ATTACHED), one short of
    // the eleven other hospital databases. Databases are therefore attached as statements
    // name them; when all places are taken, the one used longest ago that the statement
    // does not need (and that the open transaction has not touched) is detached.
    quint32 attached = 1; // bit i: hospitalDatabases()[i] is attached; main always is
    quint32 pendingPragmas = 0;
    quint64 lastUse[32] = {};
    sqlite3_stmt* attachStmt = nullptr;
    quint32 concerned = 0; // the databases of the statement run last, for error texts

    mutable QMutex clockLock;
    QDateTime pinned;
    ClockVfs* clock = nullptr; // the file methods the connection is opened through

    // EmbeddedClock.cpp: registers the connection's file methods, whose clock is the server
    // clock; answers their name (null when they could not be registered). closeClock removes
    // them once the connection is closed.
    const char* openClock();
    void closeClock();
    // The pinned moment, invalid when the clock runs.
    QDateTime pinnedClock() const;

    struct Cached : PreparedStatement {
        quint64 used = 0;
        quint32 needs = 0; // databases the statement names
    };
    QHash<QString, Cached> cache;
    quint64 tick = 0;

    std::unique_ptr<WriteLock> writeLock; // the folder's, see EmbeddedWriteLock.h
    bool superJournalsSwept = false;      // orphans are removed at the first write

    QHash<QString, NativeProcedure> natives; // "database..name" lower case
    QStringList procedureFolders;
    // The program's procedure scripts found to be a single statement that only reads: they
    // run from the statement cache, as a query does ("database..name" lower case -> script).
    QHash<QString, QString> cachedProcedures;

    // The program's other procedure scripts, translated and prepared once: each statement is
    // reset and unbound right after use, and a script is dropped with a database it names
    // when that one is detached ("database..name" lower case).
    struct ScriptStep : PreparedStatement {
        QString text;
    };
    struct Script {
        std::vector<ScriptStep> steps;
        quint32 names = 0; // the databases it names, main included
        bool readOnly = true;
        bool atomic = false; // one statement, which undoes itself when it fails
        ~Script();
    };
    QHash<QString, std::shared_ptr<Script>> scripts;
    // SAVEPOINT, RELEASE, BEGIN, COMMIT ... prepared once (they name no database).
    QHash<QByteArray, sqlite3_stmt*> controls;
    // The texts of a nested level's savepoint: "SAVEPOINT lvN", "RELEASE lvN", "ROLLBACK TO lvN".
    enum class Level { Savepoint, Release, RollbackTo };
    std::vector<std::array<QByteArray, 3>> levelTexts;
    const QByteArray& levelText(Level kind, int level);

    ~Impl();

    // EmbeddedConnection.cpp
    QDateTime now() const;
    void exec(const char* sql, const QString& action);
    // A transaction control statement, from `controls`.
    void control(const QByteArray& sql, const QString& action);

    // EmbeddedSqlFunctions.cpp: registers the SQL Server functions on the new connection.
    void registerFunctions();

    // EmbeddedAttach.cpp
    static const QByteArray& schemaName(int index); // "main" for HEMODIALYSIS
    void sizePageCache(int index);
    static int attachedCount(quint32 mask);
    void attach(int index, const QString& action);
    void applyPragmas();
    bool detach(int index);
    void touch(quint32 needs);
    bool tryEnsure(quint32 needs, const QString& action);
    void ensure(quint32 needs, const QString& action, const QString& sql);

    // EmbeddedTransactions.cpp
    // Takes the write lock (waiting in turn) unless it is held; throws a db::Error when the
    // wait times out or could never end.
    void takeWriteLock(const QString& action, const QString& statement);
    // Releases the write lock when no transaction is open any more.
    void endOfTransaction();
    // The attached databases whose transaction state is at least `state` (SQLITE_TXN_READ,
    // SQLITE_TXN_WRITE), as a mask of hospitalDatabases().
    quint32 databasesIn(int state) const;
    int busyTimeout();
    sqlite3_stmt* busyTimeoutStmt = nullptr;
    // Runs PRAGMA optimize when it has work, under the write lock (at close).
    void optimize();

    // Holds the write lock for a statement that writes: for the rest of the open transaction
    // when there is one, for the statement alone otherwise. Declare it before the statement's
    // StatementUse, so that an autocommit statement ends before the lock is let go.
    class WriteTurn {
    public:
        WriteTurn(Impl& d, sqlite3_stmt* stmt, const QString& action, const QString& sql);
        ~WriteTurn();
        WriteTurn(const WriteTurn&) = delete;
        WriteTurn& operator=(const WriteTurn&) = delete;

    private:
        Impl& d_;
        bool statementOnly_ = false;
    };

    // EmbeddedStatements.cpp
    Cached& prepare(const QString& sql, const QString& action);
    // Reads the statement's columns into `p`.
    static void describe(PreparedStatement& p);
    static int bind(sqlite3_stmt* stmt, int i, const QVariant& v, BoundTexts& texts);
    void bindAll(PreparedStatement& p, const QVariantList& params, const QString& action, const QString& sql);
    static void appendValue(QVariantList& values, sqlite3_value* v, int kind, qsizetype above);
    Recordset collect(PreparedStatement& p, int maxRows, const QString& action, const QString& sql);

    // EmbeddedProcedures.cpp
    static QList<std::pair<QByteArray, quint32>> statements(const QByteArray& text);
    void runStatement(const QByteArray& sql, const QString& action);
    // Translates a script, attaches what it names and folds its prefix searches (checked or
    // not, see foldPrefixSearches).
    QByteArray prepareScript(const QString& sql, const QString& action, quint32* names = nullptr, bool checked = true);
    // Takes the read locks of the given databases in one statement, in SQLite's order.
    void readLockAtOnce(quint32 databases, const QString& action);
    // A procedure's names: "DATABASE..name", "call DATABASE..name" and the lower-case key,
    // made once for each spelling of the two.
    struct CallNames {
        QString full, action, key;
    };
    QHash<QString, QHash<QString, CallNames>> calls;
    const CallNames& callNames(const QString& database, const QString& name);
    void bindCall(PreparedStatement& p, const QList<ProcArg>& args, const QString& action, const QString& statement);
    static void setOutputs(Recordset& result, bool haveResult, const QList<ProcArg>& args);
    Recordset runPrepared(EmbeddedConnection& self, Script& script, const QString& action, const QList<ProcArg>& args);
    QString findScript(const QString& database, const QString& name);
};

// Resets and unbinds a cached statement when it goes out of use.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace db
