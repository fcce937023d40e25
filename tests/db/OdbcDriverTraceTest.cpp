// What the program's ODBC link hands the driver, read from the driver manager's trace of a
// real driver (SQLite's ODBC driver stands in for the server's).
#include "db/Error.h"
#include "db/OdbcConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Read = db::OdbcLink::Read;

struct Bind {
    std::string paramType, cType, sqlType, valueMax;
};

// The SQLBindParameter entries of a unixODBC trace, in order.
QList<Bind> bindsIn(const QString& traceFile)
{
    QFile f(traceFile);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << traceFile.toStdString();
    QList<Bind> binds;
    bool inBind = false;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("[ODBC]"))) {
            inBind = false;
            continue;
        }
        auto value = [&](const char* key) { return line.mid(qsizetype(strlen(key))).trimmed().toStdString(); };
        if (line.startsWith(QStringLiteral("Param Number ="))) {
            binds.append(Bind{});
            inBind = true;
        } else if (!inBind) {
            continue;
        } else if (line.startsWith(QStringLiteral("Param Type ="))) {
            binds.last().paramType = value("Param Type =");
        } else if (line.startsWith(QStringLiteral("C Type ="))) {
            binds.last().cType = value("C Type =");
        } else if (line.startsWith(QStringLiteral("SQL Type ="))) {
            binds.last().sqlType = value("SQL Type =");
        } else if (line.startsWith(QStringLiteral("Value Max ="))) {
            binds.last().valueMax = value("Value Max =");
        }
    }
    return binds;
}

class OdbcDriverTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            GTEST_FAIL() << "Qt's ODBC driver is missing: run scripts/setup";
    }

    // Runs `sql` with `args` over a traced link; returns the binds the driver was handed.
    QList<Bind> traced(const QString& sql, const QList<db::ProcArg>& args, db::Recordset* rows = nullptr)
    {
        const QString trace = dir.filePath(QStringLiteral("trace-%1.log").arg(++runs));
        {
            std::unique_ptr<db::OdbcLink> link;
            try {
                link = db::openQodbcLink(
                    QStringLiteral("DRIVER={SQLite3};Database=%1").arg(dir.filePath(QStringLiteral("t.db"))),
                    QStringLiteral("SQL_ATTR_TRACE=SQL_OPT_TRACE_ON;SQL_ATTR_TRACEFILE=%1").arg(trace));
            } catch (const db::Error& e) {
                ADD_FAILURE() << "SQLite's ODBC driver is missing (run scripts/setup): "
                              << e.userMessage().toStdString();
                return {};
            }
            const db::Recordset rs = link->run(sql, args, Read::LastResult, -1, QStringLiteral("test"), sql).rows;
            if (rows)
                *rows = rs;
        }
        return bindsIn(trace);
    }

    QTemporaryDir dir;
    int runs = 0;
};

TEST_F(OdbcDriverTrace, ATextOutputGetsABufferOfItsDeclaredSize)
{
    const QList<Bind> binds = traced(QStringLiteral("SELECT ?"), {db::ProcArg::out("@HospNum", QMetaType::QString, 8)});
    ASSERT_EQ(binds.size(), 1);
    EXPECT_EQ(binds[0].paramType, "4"); // SQL_PARAM_OUTPUT
    EXPECT_EQ(binds[0].cType, "-8 SQL_C_WCHAR");
    EXPECT_EQ(binds[0].sqlType, "-9 SQL_WVARCHAR"); // not a long type the server refuses
    EXPECT_EQ(binds[0].valueMax, "18");             // 8 characters and the terminator

    // An output without its size is refused before anything is sent.
    EXPECT_THROW(traced(QStringLiteral("SELECT ?"), {db::ProcArg::out("@HospNum")}), db::Error);
}

TEST_F(OdbcDriverTrace, NullsAndTextsBindAsText)
{
    db::Recordset rows;
    const QString name = QStringLiteral("MUÑOZ");
    const QList<Bind> binds =
        traced(QStringLiteral("SELECT ?, ?, ?"),
               {QVariant(), db::OdbcConnection::bindValue(QVariant()), name, QVariant(QDate(2026, 3, 1))}, &rows);
    ASSERT_EQ(binds.size(), 4);
    // An untyped Null is a Null text, which the server converts to a date, a number or a time.
    EXPECT_EQ(binds[0].cType, "-8 SQL_C_WCHAR");
    EXPECT_EQ(binds[1].cType, "-8 SQL_C_WCHAR");
    // Text goes as UTF-16 where the driver takes wide text: no character set stands between.
    EXPECT_EQ(binds[2].cType, "-8 SQL_C_WCHAR");
    EXPECT_EQ(binds[2].valueMax, "12");
    EXPECT_EQ(binds[3].cType, "9 SQL_C_DATE");
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_TRUE(rows.at(0, 0).isNull());
    EXPECT_EQ(rows.at(0, 2).toString(), name);
}

} // namespace

namespace {

// Whether the link runs on FreeTDS is told by the driver connected (SQL_DRIVER_NAME), not by
// the connection string: a driver library whose file name looks like FreeTDS's but is not gets
// the string as written, and its text is bound as UTF-16.
TEST_F(OdbcDriverTrace, FreeTdsIsToldByTheDriverConnected)
{
    EXPECT_TRUE(db::OdbcConnection::isFreeTdsDriver(QStringLiteral("libtdsodbc.so")));
    EXPECT_FALSE(db::OdbcConnection::isFreeTdsDriver(QStringLiteral("sqlite3odbc.so")));
    EXPECT_FALSE(db::OdbcConnection::isFreeTdsDriver(QStringLiteral("libmsodbcsql-18.3.so.2.1")));

    QString sqlite; // SQLite's ODBC driver library, where Debian's package puts it
    for (const QFileInfo& d : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& at : {d.filePath() + QStringLiteral("/odbc"), d.filePath()})
            if (sqlite.isEmpty() && QFileInfo::exists(at + QStringLiteral("/libsqlite3odbc.so")))
                sqlite = at + QStringLiteral("/libsqlite3odbc.so");
    ASSERT_FALSE(sqlite.isEmpty()) << "SQLite's ODBC driver is missing under /usr/lib (run scripts/setup)";
    const QString library = dir.filePath(QStringLiteral("libtdsodbc.so"));
    ASSERT_TRUE(QFile::link(sqlite, library));
    const QString given = QStringLiteral("DRIVER=%1;Database=%2").arg(library, dir.filePath(QStringLiteral("f.db")));
    const QString trace = dir.filePath(QStringLiteral("freetds.log"));
    try {
        auto link = db::openQodbcLink(
            given, QStringLiteral("SQL_ATTR_TRACE=SQL_OPT_TRACE_ON;SQL_ATTR_TRACEFILE=%1").arg(trace));
        EXPECT_FALSE(link->bindsTextAsUtf8());
    } catch (const db::Error& e) {
        ADD_FAILURE() << e.userMessage().toStdString();
    }
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(log.contains(u'[' + given + u']'));
    EXPECT_FALSE(log.contains(QStringLiteral("ClientCharset")));
}

// Every statement's run is bounded: the connection's default for statements the driver
// allocates, and each prepared statement's own handle.
TEST_F(OdbcDriverTrace, EveryStatementGetsTheQueryTimeout)
{
    const QString trace = dir.filePath(QStringLiteral("timeout.log"));
    {
        auto link =
            db::openQodbcLink(QStringLiteral("DRIVER={SQLite3};Database=%1").arg(dir.filePath(QStringLiteral("q.db"))),
                              QStringLiteral("SQL_ATTR_TRACE=SQL_OPT_TRACE_ON;SQL_ATTR_TRACEFILE=%1").arg(trace));
        link->setQueryTimeout(120);
        link->run(QStringLiteral("SELECT ?"), {7}, Read::Rows, -1, QStringLiteral("test"), QString());
    }
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One entry of the trace per call, each starting with a line "[ODBC]...".
    const QStringList calls = QString::fromUtf8(f.readAll()).split(QStringLiteral("\n["));
    // SQL_ATTR_QUERY_TIMEOUT is attribute 0; 120 seconds is 0x78.
    static const QRegularExpression timeout(
        QStringLiteral("Attribute = (SQL_ATTR_QUERY_TIMEOUT|0)\\s+Value = 0x78\\s"));
    for (const char* function : {"SQLSetConnectAttrW", "SQLSetStmtAttrW"}) {
        const bool set = std::any_of(calls.begin(), calls.end(), [&](const QString& call) {
            return call.contains(QString::fromLatin1(function)) && call.contains(QStringLiteral("Entry:")) &&
                   timeout.match(call).hasMatch();
        });
        EXPECT_TRUE(set) << function << "\n" << calls.filter(QString::fromLatin1(function)).join(u'[').toStdString();
    }
}

} // namespace

namespace {

// The driver manager gets the connection string as written, whichever documented form it
// takes: a data source named by DSN= (before other keys or after them), a bare data source
// name, a driver with its values; braces may hold ';'.
TEST_F(OdbcDriverTrace, EveryFormOfTheConnectionStringReachesTheDriverManagerAsWritten)
{
    const QString ini = dir.filePath(QStringLiteral("odbc.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[hdtrace]\nDriver=SQLite3\nDatabase=%1\n")
                    .arg(dir.filePath(QStringLiteral("dsn.db")))
                    .toUtf8());
    }
    const QByteArray before = qgetenv("ODBCINI");
    qputenv("ODBCINI", ini.toLocal8Bit());
    const QString direct = QStringLiteral("DRIVER={SQLite3};Database=%1").arg(dir.filePath(QStringLiteral("d.db")));
    const struct {
        QString given, handed;
    } cases[] = {
        {QStringLiteral("DSN=hdtrace;Trusted_Connection=yes"), QStringLiteral("DSN=hdtrace;Trusted_Connection=yes")},
        {QStringLiteral("DSN=hdtrace"), QStringLiteral("DSN=hdtrace")},
        {QStringLiteral("dsn=hdtrace;APP={a;b}"), QStringLiteral("DSN=hdtrace;APP={a;b}")},
        {QStringLiteral("Trusted_Connection=yes;DSN=hdtrace"), QStringLiteral("DSN=hdtrace;Trusted_Connection=yes;")},
        {QStringLiteral("hdtrace"), QStringLiteral("DSN=hdtrace")},
        {direct, direct},
    };
    for (const auto& c : cases) {
        const QString trace = dir.filePath(QStringLiteral("trace-%1.log").arg(++runs));
        try {
            auto link = db::openQodbcLink(
                c.given, QStringLiteral("SQL_ATTR_TRACE=SQL_OPT_TRACE_ON;SQL_ATTR_TRACEFILE=%1").arg(trace));
            EXPECT_EQ(link->run(QStringLiteral("SELECT 7"), {}, Read::Rows, -1, QStringLiteral("test"), QString())
                          .rows.at(0, 0)
                          .toInt(),
                      7);
        } catch (const db::Error& e) {
            ADD_FAILURE() << c.given.toStdString() << ": " << e.userMessage().toStdString();
        }
        QFile f(trace);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(log.contains(u'[' + c.handed + u']')) << c.given.toStdString();
    }
    if (before.isNull())
        qunsetenv("ODBCINI");
    else
        qputenv("ODBCINI", before);
}

} // namespace

namespace {

// The values of the string are read as the driver manager reads them: braces hold ';'.
TEST(OdbcConnect, AFailureNamesTheServerOfTheStringNotATextInsideBraces)
{
    try {
        db::openQodbcLink(QStringLiteral("DRIVER={No Such Driver};PWD={x;Server=elsewhere};SERVER=dbhost"));
        ADD_FAILURE() << "connected";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Could not connect to the server dbhost.")))
            << e.userMessage().toStdString();
    }
}

} // namespace
