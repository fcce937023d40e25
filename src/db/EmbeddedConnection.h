#pragma once

#include "db/Connection.h"

#include <QHash>
#include <QStringList>
#include <memory>

struct sqlite3;

namespace db {

// The twelve hospital databases, in the order they are attached.
const QStringList& hospitalDatabases();

// Embedded backend: one SQLite file per hospital database in a data folder
// (HEMODIALYSIS.sqlite, PATIENT_DATA.sqlite, ...). HEMODIALYSIS is the main
// file; the others are attached under their names, so "DB..table" and
// "DB.dbo.table" resolve in any letter case. Rollback journal, synchronous=FULL,
// busy timeout, foreign keys on. ISNULL, ISNUMERIC, LEN and GETDATE are
// registered with their SQL Server meaning. Writes queue for the folder's write
// lock (EmbeddedWriteLock.h); a procedure whose statements only read runs in a
// read transaction.
class EmbeddedConnection : public Connection {
public:
    // Page cache per database file, in KiB (a limit; it fills as pages are read). A larger one
    // (64 MiB) held 67 MB of the person master's pages after one list load at a million
    // people, for no speed a desktop client could see: the system's file cache keeps them too.
    static constexpr int kPageCacheKiB = 16 * 1024;
    // All of SQLite's memory in the process (page caches of every file and connection,
    // statements), a soft limit: past it the caches reuse their pages instead of growing.
    static constexpr qint64 kHeapLimitBytes = 32LL * 1024 * 1024;

    // Opens the folder; the files must exist (see Schema::initialise).
    explicit EmbeddedConnection(const QString& folder);
    ~EmbeddedConnection() override;

    QDateTime serverNow() override;
    Backend backend() const override { return Backend::Embedded; }
    QString connectionString() const override;
    const QString& folder() const { return folder_; }
    // The page caches shrunk to the pages in use, and the allocator's free memory returned.
    void releaseMemory() override;

    // Pins the server clock (tests, demonstrations); an invalid value unpins it.
    void pinServerClock(const QDateTime& at);

    // A procedure whose embedded form is C++ rather than a script.
    using NativeProcedure = std::function<Recordset(EmbeddedConnection&, const QList<ProcArg>&)>;
    void registerProcedure(const QString& database, const QString& name, NativeProcedure fn);
    // A further folder of procedure scripts (dir/<DATABASE>/<name>.sql), searched
    // after those compiled into the program.
    void addProcedureFolder(const QString& dir);

    // Runs a script of several statements (schema, demo data) without parameters.
    void executeScript(const QString& sql, const QString& action);
    // Runs a script outside any transaction in transactions of its own (write-locked): one,
    // unless the script names more databases than can be attached at once (SQLite's limit),
    // then one per stretch that fits, and a failure leaves the stretches before it in place.
    // `wanted` runs first inside the first one: when it gives false nothing is run and the
    // result is false. `finish` runs inside the last one.
    bool executeScriptInBatches(const QString& sql, const QString& action, const std::function<void()>& finish = {},
                                const std::function<bool()>& wanted = {});

    // Rewrites hospital names ("Patient_Data..tbMaster") into SQLite's.
    static QString translate(const QString& sql);

    sqlite3* handle() const;

protected:
    Recordset doQuery(const QString& sql, const QVariantList& params, int maxRows) override;
    int doExecute(const QString& sql, const QVariantList& params) override;
    Recordset doCall(const QString& database, const QString& name, const QList<ProcArg>& args) override;
    void doBegin(int level, TransactionMode mode) override;
    void doCommit(int level) override;
    void doRollback(int level) override;

private:
    // Throws when a transaction is open here but SQLite has already rolled it back.
    void requireOpenTransaction(const QString& action, const QString& statement) const;

    struct Impl;
    std::unique_ptr<Impl> d;
    QString folder_;
};

} // namespace db
