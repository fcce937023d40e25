#include "db/EmbeddedConnectionImpl.h"

#include "db/DataFolder.h"
#include "db/Error.h"
#include "db/LocalZone.h"
#include "db/TextFolding.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <malloc.h>

namespace db {

const QStringList& hospitalDatabases()
{
    static const QStringList names{
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("PATIENT_DATA"), QStringLiteral("STATION"),
        QStringLiteral("INVENTORY"),    QStringLiteral("BUILD_FILE"),   QStringLiteral("CLINICAL_AREA"),
        QStringLiteral("BILLING"),      QStringLiteral("RADIOLOGY"),    QStringLiteral("LABORATORY"),
        QStringLiteral("MEDICARE"),     QStringLiteral("PASSWORD"),     QStringLiteral("REPORTS")};
    return names;
}

QString driverText(sqlite3* db, quint32 concerned)
{
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return QStringLiteral("Another workstation or copy of the program is saving or reading, so nothing was "
                              "saved. Try again in a moment.") +
               datafolder::filesNote(db, code, concerned);
    QString text = QString::fromUtf8(sqlite3_errmsg(db));
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) // say which file
        text += datafolder::damagedFilesNote(db);
    else
        text += datafolder::filesNote(db, code, concerned);
    return text;
}

EmbeddedConnection::Impl::~Impl()
{
    optimize();
    for (auto& c : cache)
        sqlite3_finalize(c.stmt);
    cache.clear();
    scripts.clear();
    for (sqlite3_stmt* stmt : std::as_const(controls))
        sqlite3_finalize(stmt);
    controls.clear();
    sqlite3_finalize(attachStmt);
    sqlite3_finalize(busyTimeoutStmt);
    if (db)
        sqlite3_close_v2(db);
    closeClock();
}

QDateTime EmbeddedConnection::Impl::now() const
{
    const QDateTime at = pinnedClock();
    return at.isValid() ? at : QDateTime::currentDateTime();
}

void EmbeddedConnection::Impl::exec(const char* sql, const QString& action)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        sqlite3_free(msg);
        const QString text = driverText(db, concerned);
        throw Error(action, QString::fromUtf8(sql), text);
    }
}

void EmbeddedConnection::Impl::control(const QByteArray& sql, const QString& action)
{
    sqlite3_stmt*& stmt = controls[sql];
    if (!stmt && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        const QString text = driverText(db, concerned);
        controls.remove(sql);
        throw Error(action, QString::fromUtf8(sql), text);
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        const QString text = driverText(db, concerned);
        sqlite3_reset(stmt);
        throw Error(action, QString::fromUtf8(sql), text);
    }
    sqlite3_reset(stmt);
}

EmbeddedConnection::Impl::Script::~Script()
{
    for (ScriptStep& step : steps)
        sqlite3_finalize(step.stmt);
}

// --- Connection -------------------------------------------------------------------

EmbeddedConnection::EmbeddedConnection(const QString& folder) : d(std::make_unique<Impl>()), folder_(folder)
{
    readLocalZoneOnce(); // date columns are read as local QDateTime values
    if (sqlite3_soft_heap_limit64(-1) == 0)
        sqlite3_soft_heap_limit64(kHeapLimitBytes);
    const QDir dir(folder);
    const QString action = QStringLiteral("open the data folder");
    for (const QString& name : hospitalDatabases()) {
        const QString path = dir.filePath(name + QStringLiteral(".sqlite"));
        if (!QFileInfo::exists(path))
            throw Error(action, path, QStringLiteral("The database file %1 is missing.").arg(path));
    }
    const QByteArray mainPath = QDir::toNativeSeparators(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite"))).toUtf8();
    // A connection is used by one thread at a time, so SQLite's own locking is not needed.
    if (sqlite3_open_v2(mainPath.constData(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, d->openClock()) !=
        SQLITE_OK) {
        const QString text = d->db ? driverText(d->db) : QStringLiteral("out of memory");
        throw Error(action, QString::fromUtf8(mainPath), text);
    }
    sqlite3_extended_result_codes(d->db, 1);
    sqlite3_busy_timeout(d->db, kBusyTimeoutMs);
    if (!installTextFolding(d->db)) // letter case: NOCASE, LIKE, UPPER, LOWER fold every letter (TextFolding.h)
        throw Error(action, QString::fromUtf8(mainPath), driverText(d->db));

    d->folder = dir;
    d->writeLock = std::make_unique<WriteLock>(dir.filePath(QStringLiteral("HEMODIALYSIS.writelock")));
    d->exec("PRAGMA main.journal_mode=DELETE", action);
    d->exec("PRAGMA main.synchronous=FULL", action);
    d->sizePageCache(0);
    const int places = sqlite3_limit(d->db, SQLITE_LIMIT_ATTACHED, -1);
    for (int i = 1; i < hospitalDatabases().size() && i <= places; ++i)
        d->attach(i, action);
    d->exec("PRAGMA foreign_keys=ON", action);

    d->registerFunctions();
}

EmbeddedConnection::~EmbeddedConnection() = default;

sqlite3* EmbeddedConnection::handle() const
{
    return d->db;
}

QDateTime EmbeddedConnection::serverNow()
{
    return d->now();
}

QString EmbeddedConnection::connectionString() const
{
    return folder_;
}

void EmbeddedConnection::pinServerClock(const QDateTime& at)
{
    QMutexLocker lock(&d->clockLock);
    d->pinned = at;
}

Recordset EmbeddedConnection::doQuery(const QString& sql, const QVariantList& params, int maxRows)
{
    const QString action = QStringLiteral("read from the database");
    requireOpenTransaction(action, sql);
    Impl::Cached& c = d->prepare(sql, action);
    Impl::WriteTurn turn(*d, c.stmt, action, sql);
    StatementUse use{c.stmt};
    d->bindAll(c, params, action, sql);
    return d->collect(c, maxRows, action, sql);
}

int EmbeddedConnection::doExecute(const QString& sql, const QVariantList& params)
{
    const QString action = QStringLiteral("write to the database");
    requireOpenTransaction(action, sql);
    Impl::Cached& c = d->prepare(sql, action);
    Impl::WriteTurn turn(*d, c.stmt, action, sql);
    StatementUse use{c.stmt};
    d->bindAll(c, params, action, sql);
    const qint64 before = sqlite3_total_changes64(d->db);
    int rc;
    while ((rc = sqlite3_step(c.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw Error(action, sql, driverText(d->db, c.needs));
    return sqlite3_total_changes64(d->db) == before ? 0 : int(sqlite3_changes64(d->db));
}

void EmbeddedConnection::releaseMemory()
{
    sqlite3_db_release_memory(d->db);
    // glibc keeps freed memory for the process; what is free at the top and in whole pages
    // goes back to the system.
    ::malloc_trim(0);
}

} // namespace db
