#include "support/TestDatabase.h"

#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <mutex>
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

// Building the schema takes far longer than copying its files, so each test
// program builds it once per kind (with and without demo data) and every
// TestDatabase starts from a copy.
void createFolder(const QString& folder, bool demo)
{
    static std::mutex lock;
    static std::unique_ptr<QTemporaryDir> templates[2];
    const std::lock_guard<std::mutex> hold(lock);
    std::unique_ptr<QTemporaryDir>& tmpl = templates[demo ? 1 : 0];
    if (!tmpl) {
        auto fresh = std::make_unique<QTemporaryDir>();
        if (!fresh->isValid())
            throw std::runtime_error("could not create a temporary folder: " + fresh->errorString().toStdString());
        db::Schema::initialise(fresh->path(), demo);
        tmpl = std::move(fresh);
    }
    const QDir from(tmpl->path());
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

} // namespace test
