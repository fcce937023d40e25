#include "db/EmbeddedConnectionImpl.h"

#include "db/Error.h"

namespace db {

namespace {

const QString kRolledBack = QStringLiteral("the transaction was rolled back by the database");

} // namespace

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
    if (level == 0) {
        d->exec("BEGIN", action);
        if (mode == TransactionMode::Immediate) {
            // BEGIN IMMEDIATE would lock every attached file, and a locked file cannot be
            // detached to make room for another. Taking main's write lock first serialises
            // the writers just as well: every immediate transaction starts with it.
            try {
                d->exec("UPDATE main._writelock SET n = n WHERE 0", action);
            } catch (...) {
                sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
    } else {
        requireOpenTransaction(action, QString());
        d->exec(QByteArray("SAVEPOINT lv" + QByteArray::number(level)).constData(), action);
        if (mode == TransactionMode::Immediate) {
            // The outer level may be Deferred and not have written yet: take the write lock
            // now (a no-op when it is held already).
            try {
                d->exec("UPDATE main._writelock SET n = n WHERE 0", action);
            } catch (...) {
                const QByteArray n = QByteArray::number(level);
                sqlite3_exec(d->db, QByteArray("ROLLBACK TO lv" + n).constData(), nullptr, nullptr, nullptr);
                sqlite3_exec(d->db, QByteArray("RELEASE lv" + n).constData(), nullptr, nullptr, nullptr);
                throw;
            }
        }
    }
}

void EmbeddedConnection::doCommit(int level)
{
    const QString action = QStringLiteral("commit the transaction");
    if (level == 0) {
        d->exec("COMMIT", action);
        d->applyPragmas();
    } else {
        d->exec(QByteArray("RELEASE lv" + QByteArray::number(level)).constData(), action);
    }
}

void EmbeddedConnection::doRollback(int level)
{
    if (sqlite3_get_autocommit(d->db))
        return; // SQLite already rolled the transaction back
    const QString action = QStringLiteral("roll back the transaction");
    if (level == 0) {
        d->exec("ROLLBACK", action);
        d->applyPragmas();
    } else {
        const QByteArray n = QByteArray::number(level);
        d->exec(QByteArray("ROLLBACK TO lv" + n).constData(), action);
        d->exec(QByteArray("RELEASE lv" + n).constData(), action);
    }
}

} // namespace db
