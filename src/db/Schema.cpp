#include "db/Schema.h"

#include "db/SqlTexts.h"

#include "db/DataFolder.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

// A folder of the program's resources, whose names are read from the resource tree itself.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// The names in a folder that are subfolders (dirs) or files, in name order. The program's own
// scripts are resources, listed from the tree without a file entry per name and without the
// pattern a QDir name filter would make; `wanted` picks the names to look at.
template <typename Wanted>
QStringList entriesOf(const QString& dir, bool dirs, Wanted wanted)
{
    QStringList names;
    if (!dir.startsWith(u':')) {
        names = QDir(dir).entryList(dirs ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files, QDir::Name);
        names.removeIf([&](const QString& name) { return !wanted(name); });
        return names;
    }
    // The scripts' resource folders hold no subfolder named like a script: only a wanted
    // folder's name is looked up.
    const QString prefix = dir + u'/';
    for (const QString& name : ResourceFolder(dir).children())
        if (wanted(name) && (!dirs || ResourceFolder(prefix + name).isDir()))
            names.append(name);
    std::sort(names.begin(), names.end());
    return names;
}

// The .sql files of a folder, in name order.
QStringList scriptsIn(const QString& dir)
{
    return entriesOf(dir, false,
                     [](const QString& name) { return name.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive); });
}

// The subfolder of root named like database, regardless of case.
QString databaseFolder(const QString& root, const QString& database)
{
    const QStringList found =
        entriesOf(root, true, [&](const QString& name) { return name.compare(database, Qt::CaseInsensitive) == 0; });
    return found.isEmpty() ? QString() : root + u'/' + found.first();
}

QString readScript(const QString& path, const QString& action)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(action, path, f.errorString());
    return QString::fromUtf8(f.readAll());
}

QSet<QString> recorded(EmbeddedConnection& c, const QString& table)
{
    QSet<QString> names;
    const Recordset rs = c.query(QStringLiteral("SELECT name FROM ") + table);
    for (const auto& row : rs.rows())
        names.insert(row.value(0).toString());
    return names;
}

// Runs a script in a transaction of its own and records it there; false when another
// workstation recorded it meanwhile (checked under the write lock, so it runs once).
bool applyOnce(EmbeddedConnection& c, const QString& path, const QString& table, const QString& name,
               const QString& action)
{
    const QString script = readScript(path, action);
    return c.executeScriptInBatches(
        script, action,
        [&] {
            c.execute(QStringLiteral("INSERT INTO %1(name, applied_at) VALUES (?, ?)").arg(table),
                      {name, c.serverNow()});
        },
        [&] {
            return c.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name = ?").arg(table), {name})
                       .at(0, 0)
                       .toInt() == 0;
        });
}

} // namespace

QStringList Schema::migrate(EmbeddedConnection& c, const QString& root)
{
    sqltexts::NotForServer own; // the embedded schema, never sent to a server
    QStringList actions;
    for (const QString& database : hospitalDatabases()) {
        const QString table = database + QStringLiteral(".._migrations");
        c.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(name TEXT PRIMARY KEY, applied_at TEXT)").arg(table));
        const QString dir = databaseFolder(root, database);
        if (dir.isEmpty())
            continue;
        const QSet<QString> done = recorded(c, table);
        for (const QString& file : scriptsIn(dir)) {
            if (done.contains(file))
                continue;
            const QString label = database + u'/' + file;
            if (applyOnce(c, QDir(dir).filePath(file), table, file, QStringLiteral("apply the migration ") + label))
                actions.append(QStringLiteral("applied ") + label);
        }
    }
    return actions;
}

QStringList Schema::loadDemo(EmbeddedConnection& c, const QString& root)
{
    sqltexts::NotForServer own; // the embedded schema, never sent to a server
    const QString table = QStringLiteral("main._demo");
    c.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(name TEXT PRIMARY KEY, applied_at TEXT)").arg(table));
    const QSet<QString> done = recorded(c, table);
    QStringList pending;
    QString script;
    for (const QString& file : scriptsIn(root)) {
        if (done.contains(file))
            continue;
        pending.append(file);
        // A statement left open at the end of one file must not run into the next.
        script += readScript(QDir(root).filePath(file), QStringLiteral("load the demo data ") + file) +
                  QStringLiteral("\n;\n");
    }
    if (pending.isEmpty())
        return {};

    // Every file not yet loaded goes in one transaction with its records, so an interrupted
    // load leaves nothing and is loaded whole the next time. What was loaded and whether the
    // folder holds data of its own are read again under the write lock.
    bool ownData = false;
    const bool loaded = c.executeScriptInBatches(
        script, QStringLiteral("load the demo data"),
        [&] {
            for (const QString& file : pending)
                c.execute(QStringLiteral("INSERT INTO %1(name, applied_at) VALUES (?, ?)").arg(table),
                          {file, c.serverNow()});
        },
        [&] {
            const Recordset rs = c.query(QStringLiteral("SELECT name FROM %1").arg(table));
            if (!rs.isEmpty()) { // a demo folder: only what another workstation has not loaded meanwhile
                for (const auto& row : rs.rows())
                    if (pending.contains(row.value(0).toString()))
                        return false;
                return true;
            }
            ownData = c.query(QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM PASSWORD..tbpasswordmaster) "
                                             "OR EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster) "
                                             "OR EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster) "
                                             "THEN 1 ELSE 0 END"))
                          .at(0, 0)
                          .toInt() != 0;
            return !ownData;
        });
    if (ownData)
        return {QStringLiteral("demo data not loaded: the folder holds employees or patients of its own")};
    QStringList actions;
    if (loaded)
        for (const QString& file : pending)
            actions.append(QStringLiteral("loaded demo ") + file);
    return actions;
}

namespace {

// A new folder's main file carries this table until every file of the folder has
// been created and migrated, so that a start interrupted meanwhile is taken up again
// instead of being refused for the files not yet there.
const char* const kUnfinished = "_unfinished_folder";

bool isUnfinished(const QString& folder)
{
    const QString main = datafolder::fileOf(folder, hospitalDatabases().first());
    const QFileInfo info(main);
    if (!info.isFile() || info.size() == 0)
        return false;
    sqlite3* db = nullptr;
    bool marked = false;
    if (sqlite3_open_v2(QFile::encodeName(QDir::toNativeSeparators(main)).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 15000);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, kUnfinished, -1, SQLITE_STATIC);
            marked = sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) > 0;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return marked;
}

// A new file of the folder gets the folder's permissions without the execute bits: 0600 in
// a new folder (0700), 0660 in one shared with a group (0770).
void takeFolderPermissions(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QFileDevice::Permissions executable =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(path, folder.permissions() & ~executable);
}

// Creates a database file whole: it is written under another name and renamed into
// place, so the folder never holds an empty or half-made file of it.
void createFile(const QString& path, bool markUnfinished, const QString& action)
{
    const QString temporary = path + QStringLiteral("-new");
    QFile::remove(temporary);
    QFile::remove(temporary + QStringLiteral("-journal"));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(QDir::toNativeSeparators(temporary)).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        takeFolderPermissions(temporary); // before anything is written; its journal takes them from it
    QString text;
    if (rc != SQLITE_OK) {
        text = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    } else {
        QByteArray sql = "BEGIN; CREATE TABLE IF NOT EXISTS _migrations(name TEXT PRIMARY KEY, applied_at TEXT);";
        if (markUnfinished)
            sql += QByteArray("CREATE TABLE ") + kUnfinished + "(n INTEGER);";
        sql += "COMMIT;";
        char* msg = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &msg) != SQLITE_OK) {
            text = QString::fromUtf8(msg ? msg : sqlite3_errmsg(db));
            sqlite3_free(msg);
        }
    }
    sqlite3_close_v2(db);
    if (text.isEmpty()) {
        QFile::remove(path); // an empty file of that name, if any
        if (!QFile::rename(temporary, path))
            text = QStringLiteral("The file could not be put in place.");
    }
    if (!text.isEmpty()) {
        QFile::remove(temporary);
        throw Error(
            action, QDir::toNativeSeparators(path),
            QStringLiteral("The database file %1 could not be created: %2").arg(QDir::toNativeSeparators(path), text));
    }
}

} // namespace

Schema::Report Schema::initialise(const QString& folder, bool demo)
{
    sqltexts::NotForServer own; // the embedded schema, never sent to a server
    Report report;
    const QString action = QStringLiteral("create the data folder");
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            throw Error(action, QDir::toNativeSeparators(folder),
                        QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));
        // Its files hold patients and passwords: for this account alone (see the README to share it).
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        report.created = true;
    }
    datafolder::requireWritable(folder);
    const bool fresh = datafolder::isNew(folder);
    const bool unfinished = fresh || isUnfinished(folder);

    // Every file there is looked at before any is made: a damaged one stops the work
    // with nothing created beside it.
    QStringList missing;
    for (const QString& name : hospitalDatabases()) {
        const QString path = datafolder::fileOf(folder, name);
        const QFileInfo info(path);
        if (info.exists() && !(info.isFile() && info.size() == 0))
            datafolder::requireSound(path);
        else
            missing.append(name);
    }
    datafolder::requireIntact(folder);
    for (const QString& name : missing) { // the main file first
        createFile(datafolder::fileOf(folder, name), fresh && name == hospitalDatabases().first(), action);
        report.actions.append(QStringLiteral("created ") + name + QStringLiteral(".sqlite"));
        report.created = true;
    }

    EmbeddedConnection c(folder);
    {
        auto turn = c.transaction(); // the write lock, which clears what killed commits left behind
        turn.commit();
    }
    report.actions += migrate(c);
    if (unfinished)
        c.execute(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(QString::fromLatin1(kUnfinished)));
    if (demo)
        report.actions += loadDemo(c);
    return report;
}

Schema::Report Schema::prepare(const QString& folder, bool demo)
{
    sqltexts::NotForServer own; // the embedded schema, never sent to a server
    if (datafolder::isNew(folder) || isUnfinished(folder))
        return initialise(folder, demo);
    datafolder::check(folder);
    Report report;
    EmbeddedConnection c(folder);
    report.actions = migrate(c);
    if (demo)
        report.actions += loadDemo(c);
    return report;
}

} // namespace db
