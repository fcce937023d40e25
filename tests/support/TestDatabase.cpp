#include "support/TestDatabase.h"

#include "db/Schema.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStringList>
#include <mutex>
#include <sqlite3.h>
#include <stdexcept>

namespace test {

namespace {

// Table and column names are program text; anything else is refused so that a
// test cannot paste a value into SQL by mistake.
void requireIdentifier(const QString& name)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.\\.?[A-Za-z_][A-Za-z0-9_]*)*$"));
    if (!ident.match(name).hasMatch())
        throw std::invalid_argument("not a table or column name: " + name.toStdString());
}

// The schema scripts compiled into the program, and the day (the demo data is dated by the day it
// is loaded): a template built from other scripts or on another day is not used.
QString templateKey(bool demo, const QDate& day)
{
    static const QString scripts = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QDirIterator it(QStringLiteral(":/database"), QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString& name : files) {
            QFile f(name);
            if (f.open(QIODevice::ReadOnly)) {
                hash.addData(name.toUtf8());
                hash.addData(f.readAll());
            }
        }
        return QString::fromLatin1(hash.result().toHex().left(16));
    }();
    return day.toString(Qt::ISODate) + QLatin1Char('-') + scripts +
           (demo ? QStringLiteral("-demo") : QStringLiteral("-plain"));
}

} // namespace

QString sharedTemplate(bool demo)
{
    const QString root = qEnvironmentVariable("HD_TEST_TEMPLATES", QStringLiteral(HD_TEST_TEMPLATES_DIR));
    if (root.isEmpty() || !QDir().mkpath(root))
        return {};
    const QDir rootDir(root);
    const QDate day = QDate::currentDate();
    const QString key = templateKey(demo, day);
    const QString ready = rootDir.filePath(key);
    if (QFileInfo::exists(ready))
        return ready;
    QLockFile building(rootDir.filePath(key + QStringLiteral(".lock")));
    building.setStaleLockTime(0);
    if (!building.lock())
        return {};
    if (QFileInfo::exists(ready))
        return ready;
    const QString partial = rootDir.filePath(key + QStringLiteral(".partial"));
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial))
        return {};
    db::Schema::initialise(partial, demo);
    if (!QDir().rename(partial, ready))
        return {};
    // Templates of other scripts or of earlier days are left by earlier builds and runs. Those of
    // the day before and after stay: a run that crosses midnight has processes on both sides,
    // copying from them.
    QStringList kept;
    for (int d = -1; d <= 1; ++d)
        for (const bool kind : {false, true})
            kept << templateKey(kind, day.addDays(d));
    for (const QString& old : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!kept.contains(old) && !old.endsWith(QStringLiteral(".partial")))
            QDir(rootDir.filePath(old)).removeRecursively();
    }
    return ready;
}

namespace {

// Building the schema takes far longer than copying its files, so it is built once per kind
// (with and without demo data), shared by the build's test processes or else by this process,
// and every TestDatabase starts from a copy.
void createFolder(const QString& folder, bool demo)
{
    static std::mutex lock;
    static std::unique_ptr<QTemporaryDir> templates[2];
    static QString shared[2];
    const std::lock_guard<std::mutex> hold(lock);
    QString& sharedPath = shared[demo ? 1 : 0];
    if (sharedPath.isEmpty())
        sharedPath = sharedTemplate(demo);
    std::unique_ptr<QTemporaryDir>& tmpl = templates[demo ? 1 : 0];
    if (sharedPath.isEmpty() && !tmpl) {
        auto fresh = std::make_unique<QTemporaryDir>();
        if (!fresh->isValid())
            throw std::runtime_error("could not create a temporary folder: " + fresh->errorString().toStdString());
        db::Schema::initialise(fresh->path(), demo);
        tmpl = std::move(fresh);
    }
    const QDir from(sharedPath.isEmpty() ? tmpl->path() : sharedPath);
    for (const QString& file : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(file), QDir(folder).filePath(file)))
            throw std::runtime_error("could not copy the template database " + file.toStdString());
    }
}

} // namespace

QDateTime TestDatabase::pinnedNow()
{
    return QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0));
}

TestDatabase::TestDatabase(bool demo)
{
    if (!dir_.isValid())
        throw std::runtime_error("could not create a temporary folder: " + dir_.errorString().toStdString());
    createFolder(dir_.path(), demo);
    conn_ = std::make_unique<db::EmbeddedConnection>(dir_.path());
    conn_->pinServerClock(pinnedNow());
}

TestDatabase::~TestDatabase() = default;

std::unique_ptr<db::EmbeddedConnection> TestDatabase::openAnother() const
{
    auto c = std::make_unique<db::EmbeddedConnection>(dir_.path());
    c->pinServerClock(pinnedNow());
    return c;
}

void TestDatabase::insert(const QString& table, const QVariantMap& values)
{
    requireIdentifier(table);
    if (values.isEmpty()) {
        conn_->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
        return;
    }
    QStringList columns;
    QStringList marks;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        requireIdentifier(it.key());
        columns.append(it.key());
        marks.append(QStringLiteral("?"));
        params.append(it.value());
    }
    conn_->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   params);
}

void TestDatabase::clear(const QString& table)
{
    requireIdentifier(table);
    conn_->execute(QStringLiteral("DELETE FROM %1").arg(table));
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& params)
{
    const db::Recordset rs = conn_->firstRows(sql, 1, params);
    if (rs.isEmpty() || rs.fieldCount() == 0)
        return {};
    return rs.at(0, 0);
}

int TestDatabase::count(const QString& table)
{
    requireIdentifier(table);
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

TestContext::TestContext(bool demo) : database(demo)
{
    if (!programDir.isValid())
        throw std::runtime_error("could not create a temporary folder: " + programDir.errorString().toStdString());

    ctx.session.gConnection = &database.conn();
    ctx.messages = &messages;
    ctx.modalHook = &modal;

    ctx.station.gStationCode = QStringLiteral("8");
    ctx.station.gStationName = QStringLiteral("Kidney Service");
    ctx.station.gPasswordDeptCode = QStringLiteral("9");
    ctx.station.gDepartmentCode = QStringLiteral("KS");

    ctx.local.dataFolder = database.folder();
    ctx.local.programFolder = programDir.path();
    ctx.local.scramblerKey = QStringLiteral("KIDNEYSERVICE");
    ctx.local.scramblerStart = 0x5C;
    ctx.local.scramblerModulus = 256;
}

TestContext::~TestContext() = default;

void TestDatabase::fillPageCache()
{
    conn_->execute(QStringLiteral("CREATE TABLE HEMODIALYSIS..tbPages(id INTEGER PRIMARY KEY, v TEXT)"));
    conn_->execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbPages(id, v) WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                                  "ALL SELECT i + 1 FROM n WHERE i < 20000) SELECT i, printf('%0200d', i) FROM n"));
}

int TestDatabase::pageCacheUsed()
{
    int used = 0, highest = 0;
    sqlite3_db_status(conn_->handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return used;
}

} // namespace test
