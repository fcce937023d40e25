#include "db/EmbeddedConnectionImpl.h"

#include "db/DataFolder.h"
#include "db/Error.h"

namespace db {

namespace {

const QString kRolledBack = QStringLiteral("the transaction was rolled back by the database");
const QString kLocked = QStringLiteral("Another workstation or copy of the program is saving and has not "
                                       "finished, so nothing was saved. Try again in a moment.");
const QString kDeadlock = QStringLiteral("database is locked: the writer in turn is committing what this "
                                         "transaction has read, so this transaction must end first");

} // namespace

// --- The write lock ---------------------------------------------------------------
//
// Every write in the folder happens under the folder's write lock (EmbeddedWriteLock.h), a
// queue served in arrival order, taken
//  - at the start of an Immediate level, unless this connection holds it already;
//  - before the first statement that writes in a transaction that does not hold it;
//  - around a statement that writes outside any transaction;
// and let go when the outer transaction ends. Reading takes no part in it: SQLite's own file
// locks keep a reader and a committing writer apart, the writer waiting up to the busy
// timeout for the readers to finish. As the lock is no write to a database, a transaction
// that writes one attached database commits that file alone.
//
// A connection waiting for its turn inside a transaction that has read holds SQLite's shared
// lock on what it read, and the writer in turn cannot commit over that: when the writer in
// turn starts committing such a file, the waiter gives up rather than wait for ever.

quint32 EmbeddedConnection::Impl::databasesIn(int state) const
{
    quint32 mask = 0;
    for (int i = 0; i < hospitalDatabases().size(); ++i) {
        if (!(attached & (1u << i)))
            continue;
        if (sqlite3_txn_state(db, schemaName(i).constData()) >= state)
            mask |= 1u << i;
    }
    return mask;
}

// The connection's own, which its owner may change (sqlite3_busy_timeout), read by a
// statement prepared once.
int EmbeddedConnection::Impl::busyTimeout()
{
    if (!busyTimeoutStmt && sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &busyTimeoutStmt, nullptr) != SQLITE_OK)
        return kBusyTimeoutMs;
    const int ms =
        sqlite3_step(busyTimeoutStmt) == SQLITE_ROW ? sqlite3_column_int(busyTimeoutStmt, 0) : kBusyTimeoutMs;
    sqlite3_reset(busyTimeoutStmt);
    return ms;
}

const QByteArray& EmbeddedConnection::Impl::levelText(Level kind, int level)
{
    while (int(levelTexts.size()) <= level) {
        const QByteArray n = "lv" + QByteArray::number(qsizetype(levelTexts.size()));
        levelTexts.push_back({"SAVEPOINT " + n, "RELEASE " + n, "ROLLBACK TO " + n});
    }
    return levelTexts[size_t(level)][size_t(kind)];
}

void EmbeddedConnection::Impl::takeWriteLock(const QString& action, const QString& statement)
{
    if (writeLock->held())
        return;
    const quint32 read = sqlite3_get_autocommit(db) ? 0 : databasesIn(SQLITE_TXN_READ);
    std::function<bool(quint32)> blocked;
    if (read)
        blocked = [read](quint32 committing) { return (committing & read) != 0; };
    switch (writeLock->acquire(busyTimeout(), blocked)) {
    case WriteLock::Outcome::Acquired:
        if (!superJournalsSwept) { // once per connection, while nobody else can be writing
            superJournalsSwept = true;
            datafolder::removeOrphanSuperJournals(folder.path());
        }
        return;
    case WriteLock::Outcome::TimedOut:
        throw Error(action, statement, kLocked);
    case WriteLock::Outcome::WouldDeadlock:
        throw Error(action, statement, kDeadlock);
    }
}

void EmbeddedConnection::Impl::endOfTransaction()
{
    if (sqlite3_get_autocommit(db))
        writeLock->release();
}

EmbeddedConnection::Impl::WriteTurn::WriteTurn(Impl& d, sqlite3_stmt* stmt, const QString& action, const QString& sql)
    : d_(d)
{
    if (sqlite3_stmt_readonly(stmt) || d.writeLock->held())
        return;
    d.takeWriteLock(action, sql);
    statementOnly_ = sqlite3_get_autocommit(d.db) != 0;
}

EmbeddedConnection::Impl::WriteTurn::~WriteTurn()
{
    if (statementOnly_)
        d_.endOfTransaction();
}

void EmbeddedConnection::Impl::optimize()
{
    if (!db || !writeLock || !sqlite3_get_autocommit(db))
        return;
    // 0x03: only list the analyses the query planner asks for.
    QList<QByteArray> work;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA optimize(0x03)", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            work.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    if (work.isEmpty())
        return;
    try {
        if (writeLock->acquire(250) != WriteLock::Outcome::Acquired)
            return; // a busy folder: left to a later close
    } catch (const Error&) {
        return; // a folder that cannot be written
    }
    sqlite3_exec(db, "PRAGMA analysis_limit=1000", nullptr, nullptr, nullptr);
    for (const QByteArray& sql : work)
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    writeLock->release();
}

// --- Transactions -------------------------------------------------------------------

void EmbeddedConnection::requireOpenTransaction(const QString& action, const QString& statement) const
{
    // SQLite ends a transaction by itself on some failures (a full disk, an I/O error); what
    // follows would run and commit on its own while the caller thinks it is inside one.
    if (inTransaction() && sqlite3_get_autocommit(d->db))
        throw Error(action, statement, kRolledBack);
}

void EmbeddedConnection::doBegin(int level, TransactionMode mode)
{
    const QString action = QStringLiteral("start a transaction");
    if (level > 0)
        requireOpenTransaction(action, QString());
    static const QByteArray begin("BEGIN");
    d->control(level == 0 ? begin : d->levelText(Impl::Level::Savepoint, level), action);
    if (mode != TransactionMode::Immediate)
        return;
    // Not BEGIN IMMEDIATE: it would lock every attached file, and a locked file cannot be
    // detached to make room for another.
    try {
        d->takeWriteLock(action, level == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT"));
    } catch (...) {
        if (level == 0) {
            sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            sqlite3_exec(d->db, d->levelText(Impl::Level::RollbackTo, level).constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(d->db, d->levelText(Impl::Level::Release, level).constData(), nullptr, nullptr, nullptr);
        }
        throw;
    }
}

void EmbeddedConnection::doCommit(int level)
{
    const QString action = QStringLiteral("commit the transaction");
    if (level == 0) {
        d->concerned = d->databasesIn(SQLITE_TXN_WRITE);
        if (d->writeLock->held())
            d->writeLock->publishCommit(d->concerned);
        d->control("COMMIT", action);
        d->endOfTransaction();
        d->applyPragmas();
    } else {
        d->control(d->levelText(Impl::Level::Release, level), action);
    }
}

void EmbeddedConnection::doRollback(int level)
{
    if (sqlite3_get_autocommit(d->db)) {
        d->endOfTransaction(); // SQLite already rolled the transaction back
        return;
    }
    const QString action = QStringLiteral("roll back the transaction");
    if (level == 0) {
        try {
            d->control("ROLLBACK", action);
        } catch (...) {
            d->endOfTransaction();
            throw;
        }
        d->endOfTransaction();
        d->applyPragmas();
    } else {
        d->control(d->levelText(Impl::Level::RollbackTo, level), action);
        d->control(d->levelText(Impl::Level::Release, level), action);
    }
}

} // namespace db
