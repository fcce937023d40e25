#include "db/Schema.h"

#include "db/EmbeddedConnection.h"
#include "db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>

namespace db {

namespace {

// The .sql files of a folder, in name order.
QStringList scriptsIn(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

// The subfolder of root named like database, regardless of case.
QString databaseFolder(const QString& root, const QString& database)
{
    const QDir dir(root);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (sub.compare(database, Qt::CaseInsensitive) == 0)
            return dir.filePath(sub);
    return QString();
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
    QStringList actions;
    const QString table = QStringLiteral("main._demo");
    c.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(name TEXT PRIMARY KEY, applied_at TEXT)").arg(table));
    const QSet<QString> done = recorded(c, table);
    for (const QString& file : scriptsIn(root)) {
        if (done.contains(file))
            continue;
        if (applyOnce(c, QDir(root).filePath(file), table, file, QStringLiteral("load the demo data ") + file))
            actions.append(QStringLiteral("loaded demo ") + file);
    }
    return actions;
}

Schema::Report Schema::initialise(const QString& folder, bool demo)
{
    Report report;
    const QString action = QStringLiteral("create the data folder");
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw Error(action, folder, QStringLiteral("The folder %1 cannot be created.").arg(folder));
    bool fresh = false; // the main file is new: a new data folder
    for (const QString& name : hospitalDatabases()) {
        const QString file = name + QStringLiteral(".sqlite");
        const QString path = dir.filePath(file);
        if (QFileInfo::exists(path))
            continue;
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(QDir::toNativeSeparators(path).toUtf8().constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const QString text = rc == SQLITE_OK ? QString() : QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        if (rc != SQLITE_OK || !QFileInfo::exists(path))
            throw Error(action, path, rc == SQLITE_OK ? QStringLiteral("The file was not created.") : text);
        report.actions.append(QStringLiteral("created ") + file);
        report.created = true;
        if (name == hospitalDatabases().first())
            fresh = true;
    }

    EmbeddedConnection c(folder);
    report.actions += migrate(c);
    if (demo) {
        bool hasDemo = fresh;
        if (!hasDemo) {
            const Recordset rs =
                c.query(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
                        {QStringLiteral("_demo")});
            hasDemo = rs.at(0, 0).toInt() > 0;
        }
        if (hasDemo)
            report.actions += loadDemo(c);
    }
    return report;
}

} // namespace db
