#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "db/Schema.h"

#include "support/HostileInputs.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// An embedded data folder with the program's schema, and a folder of test procedures.
class EmbeddedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(procs.isValid());
        db::Schema::initialise(folder(), false);
        conn = std::make_unique<db::EmbeddedConnection>(folder());
        conn->addProcedureFolder(procs.path());
        conn->execute("CREATE TABLE HEMODIALYSIS..tbT(id INTEGER PRIMARY KEY, v TEXT)");
    }

    QString folder() const { return dir.path() + "/data"; }
    void procedure(const QString& database, const QString& name, const QString& script)
    {
        writeFile(procs.path() + "/" + database + "/" + name + ".sql", script);
    }
    qint64 count(const QString& table) { return conn->query("SELECT COUNT(*) FROM " + table).at(0, 0).toLongLong(); }

    QTemporaryDir dir;
    QTemporaryDir procs;
    std::unique_ptr<db::EmbeddedConnection> conn;
};

TEST_F(EmbeddedTest, HospitalNamesResolveInAnyLetterCase)
{
    conn->execute("CREATE TABLE PATIENT_DATA..tbX(id INTEGER PRIMARY KEY, name TEXT)");
    conn->execute("INSERT INTO patient_data..tbX(id, name) VALUES (?, ?)", {1, "A"});
    conn->execute("INSERT INTO Patient_Data.dbo.tbX(id, name) VALUES (?, ?)", {2, "B"});
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM PATIENT_DATA.DBO.tbX").at(0, 0).toInt(), 2);
    // The table lives in the attached file, not in main.
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM patient_data.sqlite_master WHERE name = ?", {"tbX"}).at(0, 0), 1);
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM main.sqlite_master WHERE name = ?", {"tbX"}).at(0, 0), 0);

    conn->execute("INSERT INTO HEMODIALYSIS..tbT(id, v) VALUES (?, ?)", {1, "x"});
    EXPECT_EQ(conn->query("SELECT v FROM hemodialysis.dbo.tbT").at(0, 0), "x");
    EXPECT_EQ(conn->query("SELECT v FROM tbT").at(0, 0), "x"); // unqualified resolves to HEMODIALYSIS
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM main.sqlite_master WHERE name = ?", {"tbT"}).at(0, 0), 1);
}

TEST(Translate, RewritesNamesButNotLiteralsOrComments)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"SELECT * FROM HEMODIALYSIS..tbA", "SELECT * FROM main.tbA"},
        {"SELECT * FROM billing.dbo.tbA a JOIN Inventory..tbB b ON a.x = b.x",
         "SELECT * FROM BILLING.tbA a JOIN INVENTORY.tbB b ON a.x = b.x"},
        {"SELECT 'PATIENT_DATA..tbX' FROM PATIENT_DATA..tbX", "SELECT 'PATIENT_DATA..tbX' FROM PATIENT_DATA.tbX"},
        {"SELECT 'it''s BILLING..x' -- BILLING..y\nFROM BILLING..z",
         "SELECT 'it''s BILLING..x' -- BILLING..y\nFROM BILLING.z"},
        {"CREATE INDEX PATIENT_DATA..ix_a ON tbMaster (a)", "CREATE INDEX PATIENT_DATA.ix_a ON tbMaster (a)"},
        {"SELECT OTHER..t, xBILLING..t", "SELECT OTHER..t, xBILLING..t"},
        // One dot is SQLite's own form, or an alias spelled like a database: left alone.
        {"SELECT a.b FROM STATION.tbS, HEMODIALYSIS.tbH", "SELECT a.b FROM STATION.tbS, HEMODIALYSIS.tbH"},
        {"SELECT Hemodialysis.x FROM HEMODIALYSIS..tbM Hemodialysis",
         "SELECT Hemodialysis.x FROM main.tbM Hemodialysis"},
        {"SELECT ISNULL(a, 0), isnull (b, 1), a ISNULL FROM t", "SELECT IFNULL(a, 0), IFNULL (b, 1), a ISNULL FROM t"},
        {"SELECT /* it's BILLING..x */ a FROM BILLING..z", "SELECT /* it's BILLING..x */ a FROM BILLING.z"},
        {"SELECT a /* multi\nline ' */, b FROM STATION.dbo.s /**/ JOIN BILLING..t",
         "SELECT a /* multi\nline ' */, b FROM STATION.s /**/ JOIN BILLING.t"},
        {"SELECT a FROM BILLING..t /* unterminated BILLING..u", "SELECT a FROM BILLING.t /* unterminated BILLING..u"},
        {"SELECT a / b * c FROM BILLING..t", "SELECT a / b * c FROM BILLING.t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::EmbeddedConnection::translate(c.in), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(EmbeddedTest, AllTwelveDatabasesAreReachableOnOneConnection)
{
    // SQLite attaches only ten files besides main, so databases take turns; statements
    // prepared before a turn still run after it.
    const QStringList names = db::hospitalDatabases();
    for (const QString& name : names)
        conn->execute("CREATE TABLE " + name + "..tbEach(db TEXT)");
    for (int round = 0; round < 2; ++round) {
        for (const QString& name : names)
            conn->execute("INSERT INTO " + name.toLower() + "..tbEach(db) VALUES (?)", {name});
        for (const QString& name : names)
            EXPECT_EQ(conn->query("SELECT COUNT(*) FROM " + name + "..tbEach WHERE db = ?", {name}).at(0, 0), round + 1)
                << name.toStdString();
    }
    // One transaction over several, the rarely attached one included, rolls back whole.
    {
        auto tx = conn->transaction();
        for (const char* name : {"REPORTS", "PASSWORD", "BILLING", "HEMODIALYSIS", "INVENTORY"})
            conn->execute(QString("DELETE FROM %1..tbEach").arg(name));
        tx.rollback();
    }
    for (const QString& name : names)
        EXPECT_EQ(conn->query("SELECT COUNT(*) FROM " + name + "..tbEach").at(0, 0), 2) << name.toStdString();

    // A counter and a procedure in the two databases used longest ago (so detached),
    // inside one write transaction.
    conn->execute("CREATE TABLE PATIENT_DATA..tbNo(n INTEGER)");
    conn->execute("INSERT INTO PATIENT_DATA..tbNo(n) VALUES (0)");
    procedure("STATION", "spCount", "SELECT COUNT(*) AS n FROM STATION..tbEach;");
    for (const QString& name : names)
        conn->query("SELECT COUNT(*) FROM " + name + "..tbEach");
    auto tx = conn->transaction(db::TransactionMode::Immediate);
    EXPECT_EQ(db::drawNextNumber(*conn, "PATIENT_DATA..tbNo", "n"), 1);
    EXPECT_EQ(conn->callProcedure("STATION", "spCount").at(0, 0), 2);
    tx.commit();
}

TEST_F(EmbeddedTest, OpensWithRollbackJournalAndForeignKeys)
{
    for (const QString& name : {QString("main"), QString("PATIENT_DATA"), QString("REPORTS")}) {
        EXPECT_EQ(conn->query("PRAGMA " + name + ".journal_mode").at(0, 0), "delete") << name.toStdString();
        EXPECT_EQ(conn->query("PRAGMA " + name + ".synchronous").at(0, 0), 2) << name.toStdString();
    }
    EXPECT_EQ(conn->query("PRAGMA foreign_keys").at(0, 0), 1);
}

TEST(EmbeddedOpen, MissingFileIsAnError)
{
    QTemporaryDir dir;
    db::Schema::initialise(dir.path(), false);
    ASSERT_TRUE(QFile::remove(dir.path() + "/RADIOLOGY.sqlite"));
    try {
        db::EmbeddedConnection c(dir.path());
        FAIL() << "opened a folder without RADIOLOGY.sqlite";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.driverText().contains("RADIOLOGY.sqlite"));
    }
}

TEST_F(EmbeddedTest, ValuesBindAndReadBackWithTheirTypes)
{
    conn->execute("CREATE TABLE tbTypes(i INTEGER, r REAL, t TEXT, b BLOB, d DATE, dt DATETIME, sdt SMALLDATETIME)");
    const QDate day(2026, 3, 2);
    const QDateTime at(day, QTime(9, 30, 15, 250));
    conn->execute("INSERT INTO tbTypes VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {true, 2.5, QString("Ñ"), QByteArray("\0\1", 2), day, at, at});
    conn->execute("INSERT INTO tbTypes VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {qint64(1) << 40, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    const db::Recordset rs = conn->query("SELECT * FROM tbTypes ORDER BY i");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.at(0, "i").typeId(), QMetaType::LongLong);
    EXPECT_EQ(rs.at(0, "i").toLongLong(), 1);
    EXPECT_EQ(rs.at(0, "r").typeId(), QMetaType::Double);
    EXPECT_EQ(rs.at(0, "r").toDouble(), 2.5);
    EXPECT_EQ(rs.at(0, "t"), QString("Ñ"));
    EXPECT_EQ(rs.at(0, "b").typeId(), QMetaType::QByteArray);
    EXPECT_EQ(rs.at(0, "b").toByteArray(), QByteArray("\0\1", 2));
    EXPECT_EQ(rs.at(0, "d").typeId(), QMetaType::QDate);
    EXPECT_EQ(rs.at(0, "d").toDate(), day);
    EXPECT_EQ(rs.at(0, "dt").typeId(), QMetaType::QDateTime);
    EXPECT_EQ(rs.at(0, "dt").toDateTime(), at);
    EXPECT_EQ(rs.at(0, "sdt").toDateTime(), at);
    // Stored as text, so SQL compares and formats them.
    EXPECT_EQ(conn->query("SELECT typeof(d) || dt FROM tbTypes WHERE d = ?", {day}).at(0, 0),
              "text2026-03-02 09:30:15.250");
    EXPECT_EQ(rs.at(1, "i").toLongLong(), qint64(1) << 40);
    for (const char* f : {"r", "t", "b", "d", "dt"})
        EXPECT_TRUE(rs.at(1, f).isNull()) << f;

    // One stamp repeated, then another, then the first again: each reads as its own text.
    const QDateTime later(day.addDays(1), QTime(0, 0));
    const db::Recordset stamps =
        conn->query("SELECT dt AS a, dt AS b, ? AS c, dt AS d FROM tbTypes WHERE dt IS NOT NULL", {later});
    ASSERT_EQ(stamps.recordCount(), 1);
    EXPECT_EQ(stamps.at(0, "a").toDateTime(), at);
    EXPECT_EQ(stamps.at(0, "b").toDateTime(), at);
    EXPECT_EQ(db::toDateTime(stamps.at(0, "c")), later);
    EXPECT_EQ(stamps.at(0, "d").toDateTime(), at);
}

// Each stored value read down the rows as it reads alone: a text repeated from the row above
// (or only looking like it), numbers and money kept as text, Nulls, and date-time texts with
// and without their time, with fractional seconds, or not dates at all.
TEST_F(EmbeddedTest, ValuesReadTheSameDownTheRows)
{
    conn->execute("CREATE TABLE tbRows(n INTEGER PRIMARY KEY, t TEXT, m MONEY, dt DATETIME, d DATE)");
    const QDate day(2026, 3, 2);
    struct Row {
        QVariant t, m, dt, d;                 // as stored
        QVariant tRead, mRead, dtRead, dRead; // as read
    };
    const QString stamp = QStringLiteral("2026-03-02 09:30:15.250");
    const QDateTime at(day, QTime(9, 30, 15, 250));
    const QVariant none;
    const QVariant zero = qlonglong(0);
    const QList<Row> rows = {
        {"NURSE", 1234.5, stamp, "2026-03-02", "NURSE", 1234.5, at, day},
        {"NURSE", 1234.5, stamp, "2026-03-02", "NURSE", 1234.5, at, day},
        {"NURSEs", "1,234.50", "2026-03-02 09:30:15", "2026-03-02 00:00:00", "NURSEs", "1,234.50",
         QDateTime(day, QTime(9, 30, 15)), day},
        {"nurse", "1,234.50", "2026-03-02 09:30", "not a date", "nurse", "1,234.50", QDateTime(day, QTime(9, 30)),
         "not a date"},
        {none, none, "2026-03-02", "not a date", none, none, day.startOfDay(), "not a date"},
        {"", zero, "2026-03-02T09:30:15", none, "", zero, QDateTime(day, QTime(9, 30, 15)), none},
        {"", zero, "not a date", "2026-02-30", "", zero, "not a date", "2026-02-30"},
        {"00123", qlonglong(123), "not a date", "2026-02-30", "00123", qlonglong(123), "not a date", "2026-02-30"},
        {"00123", "00123", "2026-13-01 00:00:00", none, "00123", qlonglong(123), "2026-13-01 00:00:00", none},
        {qlonglong(123), "12.50", " 2026-03-02", none, "123", 12.5, day.startOfDay(), none},
        {"123", 2.5, stamp, none, "123", 2.5, at, none},
        {QString::fromUtf8("Ã±"), 2.5, stamp, none, QString::fromUtf8("Ã±"), 2.5, at, none},
        {QString::fromUtf8("ñ"), 2.5, stamp, none, QString::fromUtf8("ñ"), 2.5, at, none},
        {QString::fromUtf8("ñ"), 2.5, stamp, none, QString::fromUtf8("ñ"), 2.5, at, none},
        {"N", 2.5, stamp, none, "N", 2.5, at, none},
        {"NU", 2.5, stamp, none, "NU", 2.5, at, none},
    };
    for (int i = 0; i < rows.size(); ++i)
        conn->execute("INSERT INTO tbRows VALUES (?, ?, ?, ?, ?)", {i, rows[i].t, rows[i].m, rows[i].dt, rows[i].d});

    // Read twice: by the statement prepared afresh and by the one kept from before.
    for (int run = 0; run < 2; ++run) {
        const db::Recordset rs = conn->query("SELECT t, m, dt, d, t AS again FROM tbRows ORDER BY n");
        ASSERT_EQ(rs.recordCount(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const auto same = [&](const char* field, const QVariant& want) {
                const QVariant got = rs.at(i, field);
                EXPECT_EQ(got.typeId(), want.typeId()) << "row " << i << " " << field;
                EXPECT_EQ(got.isNull(), want.isNull()) << "row " << i << " " << field;
                EXPECT_EQ(got, want) << "row " << i << " " << field << ": " << got.toString().toStdString();
            };
            same("t", r.tRead);
            same("again", r.tRead);
            same("m", r.mRead);
            same("dt", r.dtRead);
            same("d", r.dRead);
            // Each row's value is its own: changing one leaves the row above as it was.
            if (r.tRead.typeId() == QMetaType::QString) {
                QString mine = rs.at(i, "t").toString();
                mine.append(u'!');
                EXPECT_EQ(rs.at(i, "t"), r.tRead);
            }
        }
    }
}

TEST_F(EmbeddedTest, FirstRowsStopsEarlyAndSeveralStatementsAreRefused)
{
    for (int i = 1; i <= 5; ++i)
        conn->execute("INSERT INTO tbT(id, v) VALUES (?, ?)", {i, QString::number(i)});
    EXPECT_EQ(conn->firstRows("SELECT id FROM tbT ORDER BY id", 2).recordCount(), 2);
    EXPECT_EQ(conn->firstRows("SELECT id FROM tbT ORDER BY id", 2).at(1, 0), 2);
    EXPECT_EQ(conn->query("SELECT id FROM tbT").recordCount(), 5);
    EXPECT_EQ(conn->execute("UPDATE tbT SET v = ? WHERE id > ?", {"x", 3}), 2);
    EXPECT_EQ(conn->execute("CREATE TABLE tbOther(a)"), 0);
    EXPECT_THROW(conn->execute("DELETE FROM tbT; DELETE FROM tbOther"), db::Error);
    EXPECT_EQ(count("tbT"), 5);
}

TEST_F(EmbeddedTest, FailuresCarryStatementAndDriverText)
{
    try {
        conn->query("SELECT nope FROM tbT");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.statement(), "SELECT nope FROM tbT");
        EXPECT_TRUE(e.driverText().contains("nope")) << e.driverText().toStdString();
        EXPECT_FALSE(e.action().isEmpty());
    }
}

TEST_F(EmbeddedTest, ProcedureFileRunsWithItsValuesAndReturnsRowsAndOutputs)
{
    procedure("HEMODIALYSIS", "spAddT",
              "-- adds one row and reports\n"
              "INSERT INTO HEMODIALYSIS..tbT(id, v) VALUES (:p1, :p2);\n"
              "SELECT 'ignored' AS x;\n"
              "SELECT id, v, (SELECT COUNT(*) FROM tbT) AS Total, :p4 AS Missing FROM tbT WHERE id = :p1;\n");
    for (const char* database : {"HEMODIALYSIS", "hemodialysis"}) {
        const int id = database[0] == 'H' ? 7 : 8;
        const db::Recordset rs =
            conn->callProcedure(database, id == 7 ? "spAddT" : "SPADDT",
                                {QVariant(id), "seven", db::ProcArg::out("@Total", QMetaType::LongLong)});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.fields(), QStringList({"id", "v", "Total", "Missing"}));
        EXPECT_EQ(rs.at(0, "id"), id);
        EXPECT_EQ(rs.at(0, "v"), "seven");
        EXPECT_TRUE(rs.at(0, "Missing").isNull());
        EXPECT_EQ(rs.output("Total"), id == 7 ? 1 : 2);
        EXPECT_EQ(rs.output("@total"), rs.output("Total"));
    }
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(EmbeddedTest, NativeProcedureWinsOverScript)
{
    procedure("BILLING", "spWho", "SELECT 'script' AS who");
    EXPECT_EQ(conn->callProcedure("BILLING", "spWho").at(0, 0), "script");
    conn->registerProcedure("billing", "SPWHO", [](db::EmbeddedConnection& c, const QList<db::ProcArg>& args) {
        EXPECT_TRUE(c.inTransaction());
        return db::Recordset({"who"}, {{args.value(0).value}});
    });
    EXPECT_EQ(conn->callProcedure("BILLING", "spWho", {"native"}).at(0, 0), "native");
}

TEST_F(EmbeddedTest, MissingProcedureIsAnErrorNamingIt)
{
    try {
        conn->callProcedure("PATIENT_DATA", "spNoSuchThing", {QVariant(1)});
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("PATIENT_DATA..spNoSuchThing")) << e.what();
        EXPECT_TRUE(e.userMessage().contains("PATIENT_DATA..spNoSuchThing"));
    }
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(EmbeddedTest, FailingStatementInsideTransactionLeavesNothingWritten)
{
    conn->execute("INSERT INTO tbT(id, v) VALUES (1, 'kept')");
    try {
        auto tx = conn->transaction();
        conn->execute("INSERT INTO tbT(id, v) VALUES (?, ?)", {2, "new"});
        conn->execute("UPDATE tbT SET v = ? WHERE id = ?", {"changed", 1});
        conn->execute("INSERT INTO tbT(id, v) VALUES (?, ?)", {2, "duplicate"});
        tx.commit();
        FAIL() << "duplicate key accepted";
    } catch (const db::Error&) {
    }
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(count("tbT"), 1);
    EXPECT_EQ(conn->query("SELECT v FROM tbT").at(0, 0), "kept");
}

TEST_F(EmbeddedTest, ProcedureFailingInsideCallersTransactionRollsBackWithTheCaller)
{
    procedure("HEMODIALYSIS", "spAdd", "INSERT INTO tbT(id, v) VALUES (:p1, :p2);\nSELECT :p1 AS id;");
    procedure("HEMODIALYSIS", "spAddThenFail",
              "INSERT INTO tbT(id, v) VALUES (:p1, 'proc');\nINSERT INTO tbNoSuchTable VALUES (1);");

    // Alone: the procedure's own first statement is undone.
    EXPECT_THROW(conn->callProcedure("HEMODIALYSIS", "spAddThenFail", {QVariant(10)}), db::Error);
    EXPECT_EQ(count("tbT"), 0);

    // Within a save: the caller's writes and an earlier successful call go too.
    try {
        auto tx = conn->transaction();
        conn->execute("INSERT INTO tbT(id, v) VALUES (?, ?)", {1, "caller"});
        conn->callProcedure("HEMODIALYSIS", "spAdd", {QVariant(2), "first call"});
        EXPECT_TRUE(conn->inTransaction());
        conn->callProcedure("HEMODIALYSIS", "spAddThenFail", {QVariant(3)});
        tx.commit();
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.action().contains("HEMODIALYSIS..spAddThenFail")) << e.action().toStdString();
        EXPECT_TRUE(e.driverText().contains("tbNoSuchTable"));
    }
    EXPECT_EQ(count("tbT"), 0);

    // A successful call inside a transaction the caller rolls back is undone as well.
    {
        auto tx = conn->transaction();
        conn->callProcedure("HEMODIALYSIS", "spAdd", {QVariant(4), "undone"});
        tx.rollback();
    }
    EXPECT_EQ(count("tbT"), 0);
    {
        auto tx = conn->transaction();
        conn->callProcedure("HEMODIALYSIS", "spAdd", {QVariant(5), "kept"});
        tx.commit();
    }
    EXPECT_EQ(count("tbT"), 1);
}

// A script of one statement runs inside the caller's transaction without a savepoint of its
// own: failing after some of its rows, it leaves none of them, and the caller's work goes on.
TEST_F(EmbeddedTest, AOneStatementProcedureFailingHalfWayLeavesNoneOfItsRows)
{
    conn->execute("CREATE TABLE tbSource(id INTEGER, v TEXT)");
    conn->execute("INSERT INTO tbSource VALUES (10, 'a'), (11, 'b'), (1, 'clash'), (12, 'c')");
    procedure("HEMODIALYSIS", "spCopy", "INSERT INTO tbT(id, v) SELECT id, v FROM tbSource ORDER BY rowid;");
    procedure("HEMODIALYSIS", "spCount", "SELECT COUNT(*) AS n FROM tbT WHERE id >= :p1;");
    auto tx = conn->transaction();
    conn->execute("INSERT INTO tbT(id, v) VALUES (1, 'caller')");
    EXPECT_THROW(conn->callProcedure("HEMODIALYSIS", "spCopy", {}), db::Error);
    EXPECT_TRUE(conn->inTransaction());
    EXPECT_EQ(conn->callProcedure("HEMODIALYSIS", "spCount", {0}).at(0, "n").toInt(), 1);
    conn->execute("INSERT INTO tbT(id, v) VALUES (2, 'caller again')");
    tx.commit();
    EXPECT_EQ(conn->query("SELECT group_concat(id) FROM (SELECT id FROM tbT ORDER BY id)").at(0, 0), "1,2");
}

TEST_F(EmbeddedTest, TransactionOverTwoAttachedDatabasesIsAtomic)
{
    conn->execute("CREATE TABLE PATIENT_DATA..tbA(id INTEGER PRIMARY KEY)");
    conn->execute("CREATE TABLE BILLING..tbB(id INTEGER PRIMARY KEY)");
    conn->execute("INSERT INTO BILLING..tbB(id) VALUES (1)");
    try {
        auto tx = conn->transaction();
        conn->execute("INSERT INTO PATIENT_DATA..tbA(id) VALUES (?)", {1});
        conn->execute("INSERT INTO BILLING..tbB(id) VALUES (?)", {2});
        conn->execute("INSERT INTO BILLING..tbB(id) VALUES (?)", {1}); // duplicate
        tx.commit();
    } catch (const db::Error&) {
    }
    EXPECT_EQ(count("PATIENT_DATA..tbA"), 0);
    EXPECT_EQ(count("BILLING..tbB"), 1);

    {
        auto tx = conn->transaction();
        conn->execute("INSERT INTO PATIENT_DATA..tbA(id) VALUES (?)", {1});
        conn->execute("INSERT INTO BILLING..tbB(id) VALUES (?)", {2});
        tx.commit();
    }
    db::EmbeddedConnection other(folder());
    EXPECT_EQ(other.query("SELECT COUNT(*) FROM PATIENT_DATA..tbA").at(0, 0), 1);
    EXPECT_EQ(other.query("SELECT COUNT(*) FROM BILLING..tbB").at(0, 0), 2);
}

TEST_F(EmbeddedTest, NestedTransactionsBecomeSavepoints)
{
    auto outer = conn->transaction();
    conn->execute("INSERT INTO tbT(id, v) VALUES (1, 'outer')");
    {
        auto inner = conn->transaction();
        conn->execute("INSERT INTO tbT(id, v) VALUES (2, 'inner')");
        inner.rollback();
    }
    {
        auto inner = conn->transaction();
        conn->execute("INSERT INTO tbT(id, v) VALUES (3, 'inner kept')");
        inner.commit();
    }
    outer.commit();
    EXPECT_EQ(conn->query("SELECT id FROM tbT ORDER BY id").rows(), QList<QVariantList>({{1}, {3}}));
}

TEST_F(EmbeddedTest, HostileInputsRoundTripUnchanged)
{
    const QStringList inputs = test::hostileInputs();
    ASSERT_GT(inputs.size(), 10);
    procedure("HEMODIALYSIS", "spEcho",
              "INSERT INTO tbT(v) VALUES (:p1);\nSELECT v, ISNULL(:p1, 'x') AS same FROM tbT WHERE id = "
              "last_insert_rowid();");
    for (const QString& s : inputs) {
        conn->execute("INSERT INTO tbT(v) VALUES (?)", {s});
        EXPECT_EQ(conn->query("SELECT v FROM tbT WHERE id = last_insert_rowid()").at(0, 0).toString(), s);
        EXPECT_EQ(conn->query("SELECT COUNT(*) FROM tbT WHERE v = ?", {s}).at(0, 0).toInt(), 1) << s.toStdString();
        const db::Recordset rs = conn->callProcedure("HEMODIALYSIS", "spEcho", {s});
        EXPECT_EQ(rs.at(0, "v").toString(), s);
        EXPECT_EQ(rs.at(0, "same").toString(), s);
        conn->execute("DELETE FROM tbT WHERE v = ?", {s});
    }
    EXPECT_EQ(count("tbT"), 0);
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM sqlite_master WHERE name = ?", {"tbT"}).at(0, 0), 1);
}

TEST_F(EmbeddedTest, TwoConnectionsNeverDrawTheSameNumber)
{
    conn->execute("CREATE TABLE STATION..tbCounter(name TEXT PRIMARY KEY, lastNo INTEGER)");
    conn->execute("INSERT INTO STATION..tbCounter(name, lastNo) VALUES (?, ?)", {"slip", 0});
    constexpr int draws = 200;
    std::mutex lock;
    QList<qint64> drawn;
    QStringList errors;
    auto worker = [&] {
        try {
            db::EmbeddedConnection c(folder());
            for (int i = 0; i < draws; ++i) {
                const qint64 n = db::drawNextNumber(c, "STATION..tbCounter", "lastNo", "name = ?", {"slip"});
                std::lock_guard<std::mutex> g(lock);
                drawn.append(n);
            }
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> g(lock);
            errors.append(QString::fromUtf8(e.what()));
        }
    };
    std::thread a(worker), b(worker);
    a.join();
    b.join();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QSet<qint64> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn.size(), 2 * draws);
    EXPECT_EQ(distinct.size(), 2 * draws);
    EXPECT_EQ(conn->query("SELECT lastNo FROM STATION..tbCounter").at(0, 0), 2 * draws);
}

TEST_F(EmbeddedTest, DrawNextNumberNeedsExactlyOneRow)
{
    conn->execute("CREATE TABLE tbCounter(name TEXT, lastNo INTEGER)");
    EXPECT_THROW(db::drawNextNumber(*conn, "tbCounter", "lastNo", "name = ?", {"none"}), db::Error);
    conn->execute("INSERT INTO tbCounter VALUES ('a', NULL)");
    EXPECT_EQ(db::drawNextNumber(*conn, "tbCounter", "lastNo", "name = ?", {"a"}), 1);
    EXPECT_EQ(db::drawNextNumber(*conn, "tbCounter", "lastNo", "name = ?", {"a"}), 2);
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(EmbeddedTest, SqlServerFunctions)
{
    const struct {
        const char* expr;
        QVariantList params;
        QVariant expected;
    } cases[] = {
        {"ISNULL(?, ?)", {QVariant(), "b"}, "b"},
        {"ISNULL(?, ?)", {"a", "b"}, "a"},
        {"ISNULL(?, ?)", {"", "b"}, ""},
        {"ISNULL(?, ?)", {0, 5}, 0},
        {"ISNUMERIC(?)", {12}, 1},
        {"ISNUMERIC(?)", {12.5}, 1},
        {"ISNUMERIC(?)", {"12"}, 1},
        {"ISNUMERIC(?)", {" -12.50 "}, 1},
        {"ISNUMERIC(?)", {"+.5"}, 1},
        {"ISNUMERIC(?)", {"1E3"}, 1},
        {"ISNUMERIC(?)", {"2.5e-3"}, 1},
        {"ISNUMERIC(?)", {"1e"}, 0},
        {"ISNUMERIC(?)", {"1.2.3"}, 0},
        {"ISNUMERIC(?)", {"12a"}, 0},
        {"ISNUMERIC(?)", {"abc"}, 0},
        {"ISNUMERIC(?)", {""}, 0},
        {"ISNUMERIC(?)", {"   "}, 0},
        {"ISNUMERIC(?)", {"-"}, 0},
        {"ISNUMERIC(?)", {"."}, 0},
        {"ISNUMERIC(?)", {"$1"}, 0}, // stricter than SQL Server's, as documented
        {"ISNUMERIC(?)", {"1,000"}, 0},
        {"ISNUMERIC(?)", {"1d2"}, 0},
        {"ISNUMERIC(?)", {QVariant()}, 0},
        {"LEN(?)", {"abc  "}, 3},
        {"LEN(?)", {"  abc"}, 5},
        {"LEN(?)", {""}, 0},
        {"LEN(?)", {"   "}, 0},
        {"LEN(?)", {"ÑIÑO"}, 4},
        {"LEN(?)", {"李小龍 "}, 3},
        {"LEN(?)", {1234}, 4},
        {"LEN(?)", {QVariant()}, QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant got = conn->query(QString("SELECT ") + c.expr, c.params).at(0, 0);
        EXPECT_EQ(got, c.expected) << c.expr << " " << c.params.value(0).toString().toStdString();
        EXPECT_EQ(got.isNull(), c.expected.isNull()) << c.expr;
    }
}

TEST_F(EmbeddedTest, ServerClockCanBePinned)
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    const QDateTime live = db::toDateTime(conn->query("SELECT GETDATE()").at(0, 0));
    EXPECT_GE(live, before.addSecs(-1));
    EXPECT_LE(live, QDateTime::currentDateTime().addSecs(1));
    EXPECT_LE(qAbs(conn->serverNow().secsTo(QDateTime::currentDateTime())), 1);

    const QDateTime pinned(QDate(2026, 3, 2), QTime(9, 30, 0, 5));
    conn->pinServerClock(pinned);
    EXPECT_EQ(conn->serverNow(), pinned);
    EXPECT_EQ(conn->query("SELECT GETDATE()").at(0, 0), "2026-03-02 09:30:00.005");
    EXPECT_EQ(conn->query("SELECT COUNT(*) WHERE GETDATE() = ?", {pinned}).at(0, 0), 1);
    // SQLite's own clock follows, in statements and in procedure scripts.
    EXPECT_EQ(conn->query("SELECT datetime('now', 'localtime')").at(0, 0), "2026-03-02 09:30:00");
    procedure("PATIENT_DATA", "spClock",
              "SELECT strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime') || '|' || date(CURRENT_TIMESTAMP, "
              "'localtime') AS T");
    EXPECT_EQ(conn->callProcedure("PATIENT_DATA", "spClock").at(0, 0), "2026-03-02 09:30:00.005|2026-03-02");
    const QDateTime eve(QDate(2026, 12, 31), QTime(23, 59, 59));
    conn->pinServerClock(eve);
    EXPECT_EQ(conn->query("SELECT datetime('now', 'localtime', '+1 second')").at(0, 0), "2027-01-01 00:00:00");

    conn->pinServerClock(QDateTime()); // follows the live clock again
    EXPECT_LE(qAbs(conn->serverNow().secsTo(QDateTime::currentDateTime())), 1);
    const QDateTime sqlNow = QDateTime::fromString(
        conn->query("SELECT datetime('now', 'localtime')").at(0, 0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_LE(qAbs(sqlNow.secsTo(QDateTime::currentDateTime())), 2);
}

TEST_F(EmbeddedTest, InvalidDatesBindAsNullAndANullStringAsEmptyText)
{
    const struct {
        const char* what;
        QVariant value;
        const char* stored; // nullptr: NULL
    } cases[] = {
        {"invalid date", QDate(), nullptr},
        {"impossible date", QDate(2026, 2, 30), nullptr},
        {"invalid date-time", QDateTime(), nullptr},
        {"invalid time", QTime(), nullptr},
        {"null string", QString(), ""},
        {"a string type without a value", QVariant(QMetaType(QMetaType::QString)), nullptr},
        {"empty string", QString(""), ""},
        {"date", QDate(2026, 3, 2), "2026-03-02"},
    };
    for (const auto& c : cases) {
        const db::Recordset rs = conn->query("SELECT typeof(?1) AS t, ?1 AS v", {c.value});
        EXPECT_EQ(rs.at(0, "t"), c.stored ? "text" : "null") << c.what;
        if (c.stored) {
            EXPECT_EQ(rs.at(0, "v"), c.stored) << c.what;
        }
    }
}

// Texts are bound from room kept with the statement: one run's texts outgrowing it, then
// fewer, then more again, each value reads back as given.
TEST_F(EmbeddedTest, TextsOfOneStatementStayApartAsTheirRoomGrows)
{
    const QString sql = "SELECT ?1 || '|' || ?2 || '|' || ?3 || '|' || ?4 || '|' || ?5";
    const QList<QStringList> runs{
        {"a", "b", "c", "d", "e"},
        {QString(300, u'x'), "ÑIÑO", QString(40, u'ñ') + "end", "😀 EMOJI", "José" + QString(200, u'y')},
        {"", QString(), "MUÑOZ", "1", "2"},
        {QString(500, u'z'), "李小龍", QString(), "محمد", QString(70, u'é')},
    };
    for (const QStringList& values : runs) {
        const QVariantList params(values.begin(), values.end());
        EXPECT_EQ(conn->query(sql, params).at(0, 0).toString(), values.join(u'|'));
    }
    procedure("HEMODIALYSIS", "spJoin", "SELECT :p1 || '|' || :p2 || '|' || :p1 AS v;");
    for (const QStringList& values : runs)
        EXPECT_EQ(conn->callProcedure("HEMODIALYSIS", "spJoin", {values[1], values[0]}).at(0, 0).toString(),
                  values[1] + "|" + values[0] + "|" + values[1]);
}

TEST_F(EmbeddedTest, CachedStatementReportsTheColumnsAfterTheTableChanges)
{
    const QString select = "SELECT * FROM tbT";
    EXPECT_EQ(conn->query(select).fields(), QStringList({"id", "v"}));
    conn->execute("ALTER TABLE tbT ADD COLUMN extra TEXT");
    EXPECT_EQ(conn->query(select).fields(), QStringList({"id", "v", "extra"})); // no row
    conn->execute("INSERT INTO tbT(id, v, extra) VALUES (1, 'a', 'b')");
    conn->execute("ALTER TABLE tbT RENAME COLUMN v TO renamed");
    const db::Recordset rs = conn->query(select);
    EXPECT_EQ(rs.fields(), QStringList({"id", "renamed", "extra"}));
    EXPECT_EQ(rs.at(0, "renamed"), "a");
    conn->execute("DELETE FROM tbT");
    conn->execute("ALTER TABLE tbT RENAME COLUMN extra TO other");
    EXPECT_EQ(conn->query(select).fields(), QStringList({"id", "renamed", "other"}));
}

TEST_F(EmbeddedTest, WriteTransactionsHoldTheWriteLockFromTheStart)
{
    db::EmbeddedConnection other(folder());
    sqlite3_busy_timeout(other.handle(), 0);
    const auto otherCanLock = [&] {
        try {
            auto tx = other.transaction(db::TransactionMode::Immediate);
            tx.rollback();
            return true;
        } catch (const db::Error&) {
            return false;
        }
    };
    enum Mode { None, Default, Deferred, Immediate };
    const struct {
        const char* what;
        Mode outer;
        bool read;
        Mode inner;
        bool locked;
    } cases[] = {
        {"default", Default, false, None, true},
        {"deferred", Deferred, false, None, false},
        {"deferred, then a default level", Deferred, false, Default, true},
        {"deferred that read, then an immediate level", Deferred, true, Immediate, true},
        {"deferred, then a deferred level", Deferred, true, Deferred, false},
        {"immediate, then a deferred level", Immediate, false, Deferred, true},
    };
    const auto open = [&](Mode m) {
        return m == Default    ? conn->transaction()
               : m == Deferred ? conn->transaction(db::TransactionMode::Deferred)
                               : conn->transaction(db::TransactionMode::Immediate);
    };
    for (const auto& c : cases) {
        std::optional<db::Transaction> outer, inner;
        outer.emplace(open(c.outer));
        if (c.read)
            conn->query("SELECT COUNT(*) FROM tbT");
        if (c.inner != None)
            inner.emplace(open(c.inner));
        EXPECT_EQ(otherCanLock(), !c.locked) << c.what;
        if (inner)
            inner->commit();
        outer->rollback();
        EXPECT_TRUE(otherCanLock()) << c.what;
    }
}

TEST_F(EmbeddedTest, StatementsAfterTheDatabaseRolledBackByItselfAreRefused)
{
    procedure("HEMODIALYSIS", "spAdd", "INSERT INTO tbT(id, v) VALUES (:p1, 'proc');");
    const std::function<void()> runs[] = {
        [&] {
            conn->execute("INSERT INTO tbT(id, v) VALUES (?, ?)", {3, "lost"});
        },
        [&] { conn->query("SELECT COUNT(*) FROM tbT"); },
        [&] { conn->callProcedure("HEMODIALYSIS", "spAdd", {QVariant(4)}); },
        [&] { conn->transaction().commit(); },
    };
    for (size_t k = 0; k < std::size(runs); ++k) {
        auto tx = conn->transaction();
        conn->execute("INSERT INTO tbT(id, v) VALUES (1, 'first')");
        // OR ROLLBACK makes SQLite end the transaction itself, as a full disk can.
        EXPECT_THROW(conn->execute("INSERT OR ROLLBACK INTO tbT(id, v) VALUES (1, 'again')"), db::Error);
        ASSERT_TRUE(conn->inTransaction());
        try {
            runs[k]();
            ADD_FAILURE() << "case " << k << " ran outside the transaction";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.driverText().contains("rolled back by the database")) << e.driverText().toStdString();
        }
        EXPECT_THROW(tx.commit(), db::Error) << k;
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(count("tbT"), 0) << k;
    }
}

TEST_F(EmbeddedTest, ValuesMustMatchThePlaceholders)
{
    const struct {
        const char* sql;
        QVariantList params;
        bool ok;
    } cases[] = {
        {"SELECT ?", {1}, true},
        {"SELECT 1", {}, true},
        {"SELECT ?1, ?1", {1}, true},
        {"SELECT ?, ?", {1}, false},
        {"SELECT ?", {}, false},
        {"SELECT ?", {1, 2}, false},
        {"SELECT 1", {1}, false},
        {"UPDATE tbT SET v = ? WHERE id = ?", {"x"}, false},
        {"DELETE FROM tbT WHERE id = ?", {}, false},
        {"DELETE FROM tbT WHERE id = ?", {1, 2}, false},
    };
    for (const auto& c : cases) {
        const bool write = QByteArray(c.sql).startsWith("UPDATE") || QByteArray(c.sql).startsWith("DELETE");
        const auto run = [&] { write ? void(conn->execute(c.sql, c.params)) : void(conn->query(c.sql, c.params)); };
        if (c.ok)
            EXPECT_NO_THROW(run()) << c.sql;
        else
            EXPECT_THROW(run(), db::Error) << c.sql << " with " << c.params.size();
    }
}

TEST_F(EmbeddedTest, ADatabaseInUseIsNotTheOneDetached)
{
    // Ten places for eleven databases: the statement that names the last one detaches the
    // database used longest ago.
    const QStringList names = db::hospitalDatabases();
    conn->execute("CREATE TABLE PATIENT_DATA..tbLru(n)");
    const QString busy = "SELECT COUNT(*) FROM PATIENT_DATA..tbLru";
    conn->query(busy);
    for (int i = 2; i < names.size() - 1; ++i)
        conn->execute("CREATE TABLE " + names[i] + "..tbLru(n)");
    for (int i = 0; i < 3; ++i)
        conn->query(busy); // from the statement cache
    conn->execute("CREATE TABLE " + names.last() + "..tbLru(n)");
    const db::Recordset list = conn->query("PRAGMA database_list");
    QStringList attached;
    for (const auto& row : list.rows())
        attached.append(row.value(1).toString());
    EXPECT_TRUE(attached.contains("PATIENT_DATA")) << attached.join(", ").toStdString();
    EXPECT_FALSE(attached.contains(names[2])) << attached.join(", ").toStdString();
}

TEST_F(EmbeddedTest, AProgramScriptKeptPreparedBindsAfreshHoldsNoLockAndSurvivesADetach)
{
    const QString rows = "SELECT IDNum, DietID, Remarks FROM STATION..tbNurseDiet ORDER BY rowid";
    const auto append = [&](const char* diet, const QVariant& remarks) {
        conn->callProcedure("STATION", "Nurse_AppendDiet",
                            {"A1", "H1", diet, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), remarks, "NURSE", ""});
    };
    append("D1", "first");
    append("D2", QVariant()); // from its prepared statements: the remarks of the first call are gone
    db::Recordset rs = conn->query(rows);
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.at(1, "DietID"), "D2");
    EXPECT_TRUE(rs.at(1, "Remarks").isNull());

    // Nothing of the call is left stepping: another workstation commits at once.
    auto other = std::make_unique<db::EmbeddedConnection>(folder());
    sqlite3_busy_timeout(other->handle(), 0);
    EXPECT_NO_THROW(other->execute("INSERT INTO STATION..tbNurseDiet(IDNum, DietID) VALUES ('B1', 'D9')"));
    other.reset();

    // Its databases detached to make room for the others, and attached again.
    const QStringList names = db::hospitalDatabases();
    for (int i = 3; i < names.size(); ++i)
        conn->query("SELECT COUNT(*) FROM " + names[i] + ".._migrations");
    append("D3", "after");
    rs = conn->query(rows);
    ASSERT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.at(3, "DietID"), "D3");
    EXPECT_EQ(rs.at(3, "Remarks"), "after");
}

} // namespace

namespace {

// The caches are bounded for the whole process, and a connection told to give memory back
// keeps no more pages than it uses.
TEST_F(EmbeddedTest, TheCachesAreBoundedInTotalAndGiveTheirPagesBack)
{
    EXPECT_EQ(sqlite3_soft_heap_limit64(-1), db::EmbeddedConnection::kHeapLimitBytes);
    conn->execute("INSERT INTO HEMODIALYSIS..tbT(id, v) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                  "FROM n WHERE i < 20000) SELECT i, printf('%0200d', i) FROM n");
    ASSERT_EQ(count("HEMODIALYSIS..tbT"), 20000);
    const auto cacheUsed = [this] {
        int used = 0, highest = 0;
        sqlite3_db_status(conn->handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
        return used;
    };
    const int before = cacheUsed();
    ASSERT_GT(before, 2 * 1024 * 1024);
    conn->releaseMemory();
    EXPECT_LT(cacheUsed(), before / 10);
    EXPECT_EQ(count("HEMODIALYSIS..tbT"), 20000);
}

} // namespace
