#include "db/DataFolder.h"

#include "db/EmbeddedConnection.h"
#include "db/Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <sqlite3.h>

#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace db::datafolder {

namespace {

const QString kAction = QStringLiteral("open the data folder");

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void refuse(const QString& path, const QString& text)
{
    throw Error(kAction, native(path), text);
}

QString restoreAdvice(const QString& path)
{
    return QStringLiteral("Restore it from a backup, or run \"hemodialysis --init --data %1\" to create it anew "
                          "without data.")
        .arg(native(QFileInfo(path).absolutePath()));
}

// An open connection on one file, closed with the object.
struct Probe {
    sqlite3* db = nullptr;
    ~Probe() { sqlite3_close_v2(db); }
    QString error() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory"); }
};

// Opens a file without creating it; SQLite rolls back a transaction an ended
// process left behind before anything is read.
bool openProbe(Probe& p, const QString& path)
{
    const QByteArray name = QFile::encodeName(native(path));
    if (sqlite3_open_v2(name.constData(), &p.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(p.db, 15000);
    return true;
}

bool tableHoldsRows(const QString& path, const char* sql)
{
    Probe p;
    if (!openProbe(p, path))
        return false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(p.db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return false; // no such table yet
    const bool rows = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) != 0;
    sqlite3_finalize(stmt);
    return rows;
}

} // namespace

QString fileOf(const QString& folder, const QString& database)
{
    return QDir(folder).filePath(database + QStringLiteral(".sqlite"));
}

bool isNew(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return !QFileInfo::exists(folder);
    for (const QString& name : hospitalDatabases())
        if (QFileInfo::exists(fileOf(folder, name)))
            return false;
    return true;
}

void requireWritable(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        refuse(folder, QStringLiteral("The data folder %1 does not exist or is not a folder.").arg(native(folder)));
    // Only trying tells: permissions, access lists and read-only file systems all refuse here.
    QTemporaryFile trial(QDir(folder).filePath(QStringLiteral(".hemodialysis-write-check-XXXXXX")));
    if (!trial.open())
        refuse(folder, QStringLiteral("The data folder %1 is read-only, or you may not change files in it.\n\n"
                                      "The program writes to its data folder: ask for write access to it, or "
                                      "choose another folder with --data.")
                           .arg(native(folder)));
}

void requirePresent(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, QStringLiteral("The database file %1 is missing.\n\n").arg(native(path)) + restoreAdvice(path));
    if (!info.isFile())
        refuse(path, QStringLiteral("The database file %1 is not a file.").arg(native(path)));
    if (info.size() == 0)
        refuse(path,
               QStringLiteral("The database file %1 is empty (0 bytes).\n\n").arg(native(path)) + restoreAdvice(path));
}

void requireSound(const QString& path)
{
    requirePresent(path);
    // Asked without opening the file: closing a descriptor of a database file would drop
    // the locks an open connection of this process holds on it.
#ifdef Q_OS_UNIX
    const bool writable = ::access(QFile::encodeName(path).constData(), W_OK) == 0;
#else
    const bool writable = QFileInfo(path).isWritable();
#endif
    if (!writable)
        refuse(path, QStringLiteral("The database file %1 is read-only, or you may not change it.\n\n"
                                    "The program writes to its data folder: ask for write access to it.")
                         .arg(native(path)));

    Probe p;
    QString why;
    if (!openProbe(p, path)) {
        why = p.error();
    } else {
        char* msg = nullptr;
        if (sqlite3_exec(p.db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, &msg) != SQLITE_OK) {
            why = msg ? QString::fromUtf8(msg) : p.error();
            sqlite3_free(msg);
        }
    }
    if (!why.isEmpty())
        refuse(path, QStringLiteral("The database file %1 is damaged or is not a database (%2).\n\n"
                                    "Restore it from a backup.")
                         .arg(native(path), why));
}

void check(const QString& folder)
{
    requireWritable(folder);
    // The files there first, so that a damaged one is named before one that is missing.
    for (const QString& name : hospitalDatabases()) {
        const QFileInfo info(fileOf(folder, name));
        if (info.exists() && info.size() > 0)
            requireSound(info.filePath());
    }
    for (const QString& name : hospitalDatabases())
        requirePresent(fileOf(folder, name));
}

bool holdsEmployees(const QString& folder)
{
    return tableHoldsRows(fileOf(folder, QStringLiteral("PASSWORD")), "SELECT EXISTS (SELECT 1 FROM tbpasswordmaster)");
}

bool holdsPatients(const QString& folder)
{
    return tableHoldsRows(fileOf(folder, QStringLiteral("PATIENT_DATA")), "SELECT EXISTS (SELECT 1 FROM tbMaster)") ||
           tableHoldsRows(fileOf(folder, QStringLiteral("HEMODIALYSIS")), "SELECT EXISTS (SELECT 1 FROM tbHemoMaster)");
}

QStringList removeOrphanSuperJournals(const QString& folder)
{
    // One pass over the folder, names matched as the wildcards "*.sqlite-mj*" and
    // "*.sqlite-journal" would (without regard to case): this runs at a connection's first write.
    const QDir dir(folder);
    QStringList superJournals;
    QStringList journals;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.contains(QLatin1String(".sqlite-mj"), Qt::CaseInsensitive))
            superJournals.append(name);
        else if (name.endsWith(QLatin1String(".sqlite-journal"), Qt::CaseInsensitive))
            journals.append(name);
    }
    if (superJournals.isEmpty())
        return {};
    // A journal names its super-journal at its end, by the path it had then: matched here by
    // the file name alone, as the folder may have moved since.
    constexpr qint64 kTail = 64 * 1024;
    QList<QByteArray> tails;
    for (const QString& name : std::as_const(journals)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {}; // a journal that cannot be read could name any of them
        // Only a live (hot) journal counts: SQLite passes over an empty one and one whose first
        // byte is 0 (a header is written as zeros until its journal is first synced, and
        // zeroed again when a persistent journal is done with).
        char first = 0;
        if (f.size() > 0 && !f.getChar(&first))
            return {};
        if (first == 0)
            continue;
        f.seek(qMax<qint64>(0, f.size() - kTail));
        tails.append(f.readAll());
    }
    QStringList removed;
    for (const QString& name : std::as_const(superJournals)) {
        const QByteArray bytes = QFile::encodeName(name);
        const bool named =
            std::any_of(tails.begin(), tails.end(), [&](const QByteArray& t) { return t.contains(bytes); });
        if (!named && QFile::remove(dir.filePath(name)))
            removed.append(name);
    }
    return removed;
}

void requireIntact(const QString& folder)
{
    for (const QString& name : hospitalDatabases()) {
        const QString path = fileOf(folder, name);
        const QFileInfo info(path);
        if (!info.isFile() || info.size() == 0)
            continue;
        Probe p;
        QString why;
        if (!openProbe(p, path)) {
            why = p.error();
        } else {
            sqlite3_stmt* check = nullptr;
            if (sqlite3_prepare_v2(p.db, "PRAGMA quick_check(5)", -1, &check, nullptr) != SQLITE_OK) {
                why = p.error();
            } else {
                QStringList problems;
                int rc;
                while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
                    const QString line =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
                    if (line != u"ok")
                        problems.append(line);
                }
                if (rc != SQLITE_DONE)
                    problems.append(p.error());
                why = problems.join(QStringLiteral("; "));
            }
            sqlite3_finalize(check);
        }
        if (!why.isEmpty())
            refuse(path, QStringLiteral("The database file %1 is damaged (%2).\n\nRestore it from a backup.")
                             .arg(native(path), why));
    }
}

QString damagedFilesNote(sqlite3* connection)
{
    // Checked on the connection itself: another one would wait for the locks it may hold.
    QStringList schemas;
    QStringList files;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(connection, "PRAGMA database_list", -1, &list, nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW) {
            const QString schema = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
            if (schema != u"temp") {
                schemas.append(schema);
                files.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 2))));
            }
        }
    sqlite3_finalize(list);
    QStringList damaged;
    for (qsizetype i = 0; i < schemas.size(); ++i) {
        // Schema names are the hospital database names, never outside text.
        const QByteArray sql = "PRAGMA \"" + schemas[i].toUtf8() + "\".quick_check(1)";
        sqlite3_stmt* check = nullptr;
        bool ok = sqlite3_prepare_v2(connection, sql.constData(), -1, &check, nullptr) == SQLITE_OK &&
                  sqlite3_step(check) == SQLITE_ROW &&
                  qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
        sqlite3_finalize(check);
        if (!ok)
            damaged.append(native(files[i]));
    }
    if (damaged.isEmpty())
        return {};
    return QStringLiteral(" (damaged: %1)").arg(damaged.join(QStringLiteral(", ")));
}

QString filesNote(sqlite3* connection, int code, quint32 concerned)
{
    switch (code) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
        break;
    default:
        return {};
    }
    const char* mainFile = sqlite3_db_filename(connection, "main");
    if (!mainFile || !*mainFile)
        return {};
    const QString folder = QFileInfo(QString::fromUtf8(mainFile)).absolutePath();
    const QStringList& names = hospitalDatabases();
    // Schema names are the hospital database names ("main" for the first), never outside text.
    const auto schema = [&](int i) { return i == 0 ? QByteArray("main") : names[i].toUtf8(); };
    const auto state = [&](int i) { return sqlite3_txn_state(connection, schema(i).constData()); };
    const auto attached = [&](int i) { return sqlite3_db_filename(connection, schema(i).constData()) != nullptr; };
    const auto pick = [&](const std::function<bool(int)>& which) {
        QStringList files;
        for (int i = 0; i < names.size(); ++i)
            if (which(i))
                files.append(native(fileOf(folder, names[i])));
        return files;
    };
    // A folder that cannot be written stops every journal, whichever file is written.
    if ((code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM) &&
        ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral(" (folder: %1)").arg(native(folder));
    quint32 involved = concerned;
    for (int i = 0; i < names.size(); ++i)
        if (attached(i) && state(i) >= SQLITE_TXN_WRITE)
            involved |= 1u << i;
    QStringList files;
    if (code == SQLITE_READONLY) {
        const auto readOnly = [&](int i) {
            const QByteArray path = QFile::encodeName(fileOf(folder, names[i]));
            return (attached(i) && sqlite3_db_readonly(connection, schema(i).constData()) == 1) ||
                   ::access(path.constData(), W_OK) != 0;
        };
        files = pick([&](int i) { return (involved & (1u << i)) && readOnly(i); });
        if (files.isEmpty())
            files = pick([&](int i) { return attached(i) && readOnly(i); });
    }
    if (files.isEmpty())
        files = pick([&](int i) { return attached(i) && state(i) >= SQLITE_TXN_WRITE; });
    if (files.isEmpty())
        files = pick([&](int i) { return (concerned & (1u << i)) != 0; });
    if (files.isEmpty())
        files = pick([&](int i) { return attached(i) && state(i) >= SQLITE_TXN_READ; });
    if (files.isEmpty())
        files = pick([](int i) { return i == 0; });
    return QStringLiteral(" (%1: %2)")
        .arg(files.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"), files.join(QStringLiteral(", ")));
}

} // namespace db::datafolder
