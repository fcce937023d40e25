#include "db/Schema.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <functional>

namespace {

void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

TEST(Schema, InitialiseCreatesTwelveFilesOnceAndThenReportsNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/new/data";
    const db::Schema::Report first = db::Schema::initialise(folder, true);
    EXPECT_TRUE(first.created);
    for (const QString& name : db::hospitalDatabases()) {
        EXPECT_TRUE(QFile::exists(folder + "/" + name + ".sqlite")) << name.toStdString();
        EXPECT_TRUE(first.actions.contains("created " + name + ".sqlite")) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder).entryList({"*.sqlite"}, QDir::Files).size(), 12);

    const db::Schema::Report second = db::Schema::initialise(folder, true);
    EXPECT_FALSE(second.created);
    EXPECT_TRUE(second.actions.isEmpty()) << second.actions.join("\n").toStdString();

    // Every migration applied is recorded in its own file.
    db::EmbeddedConnection c(folder);
    for (const QString& line : first.actions) {
        if (!line.startsWith("applied "))
            continue;
        const QStringList parts = line.mid(8).split('/');
        ASSERT_EQ(parts.size(), 2);
        EXPECT_EQ(c.query("SELECT COUNT(*) FROM " + parts[0] + ".._migrations WHERE name = ?", {parts[1]}).at(0, 0), 1)
            << line.toStdString();
    }
}

TEST(Schema, DemoIsNeverLoadedOverDataOfTheFolderOwn)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* table; // a row of the folder's own, or none
        bool loaded;
    } cases[] = {
        {"an employee", "PASSWORD..tbpasswordmaster", false},
        {"a patient", "PATIENT_DATA..tbMaster", false},
        {"a hemodialysis patient", "HEMODIALYSIS..tbHemoMaster", false},
        {"nothing of its own", nullptr, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.path() + "/plain" + QString::number(n++);
        db::Schema::initialise(folder, false);
        if (c.table) {
            db::EmbeddedConnection own(folder);
            own.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QString::fromLatin1(c.table)));
        }
        const db::Schema::Report again = db::Schema::initialise(folder, true);
        EXPECT_EQ(again.actions.contains("loaded demo 001-base.sql"), c.loaded)
            << again.actions.join("\n").toStdString();
        EXPECT_EQ(again.actions.contains("demo data not loaded: the folder holds employees or patients of its own"),
                  !c.loaded);
        db::EmbeddedConnection conn(folder);
        EXPECT_EQ(conn.query("SELECT COUNT(*) FROM main._demo").at(0, 0).toInt() > 0, c.loaded);
        EXPECT_EQ(conn.query("SELECT COUNT(*) FROM PASSWORD..tbpasswordmaster WHERE EmployeeID = ?", {"DEMO"})
                      .at(0, 0)
                      .toInt(),
                  c.loaded ? 1 : 0);
    }
}

class Migrations : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = dir.path() + "/data";
        db::Schema::initialise(folder, false);
        conn = std::make_unique<db::EmbeddedConnection>(folder);
    }
    QString root() const { return dir.path() + "/schema"; }

    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<db::EmbeddedConnection> conn;
};

TEST_F(Migrations, AreAppliedInOrderOnceAndUpgradeInPlace)
{
    writeFile(root() + "/PATIENT_DATA/002-rows.sql", "INSERT INTO PATIENT_DATA..tbM(id, v) VALUES (1, 'second');");
    writeFile(root() + "/PATIENT_DATA/001-table.sql",
              "CREATE TABLE PATIENT_DATA..tbM(id INTEGER PRIMARY KEY, v TEXT);\n"
              "CREATE INDEX PATIENT_DATA..ix_tbM_v ON tbM (v);");
    writeFile(root() + "/billing/001-table.sql", "CREATE TABLE BILLING..tbB(id INTEGER);");
    EXPECT_EQ(db::Schema::migrate(*conn, root()),
              QStringList({"applied PATIENT_DATA/001-table.sql", "applied PATIENT_DATA/002-rows.sql",
                           "applied BILLING/001-table.sql"}));
    EXPECT_TRUE(db::Schema::migrate(*conn, root()).isEmpty());

    writeFile(root() + "/PATIENT_DATA/003-more.sql", "INSERT INTO PATIENT_DATA..tbM(id, v) VALUES (2, 'third');");
    EXPECT_EQ(db::Schema::migrate(*conn, root()), QStringList({"applied PATIENT_DATA/003-more.sql"}));
    EXPECT_EQ(conn->query("SELECT v FROM PATIENT_DATA..tbM ORDER BY id").rows(),
              QList<QVariantList>({{"second"}, {"third"}}));
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM PATIENT_DATA..sqlite_master WHERE name = ?", {"ix_tbM_v"}).at(0, 0), 1);
}

TEST_F(Migrations, AFailingMigrationLeavesNothingAndIsNotRecorded)
{
    writeFile(root() + "/STATION/001-bad.sql",
              "CREATE TABLE STATION..tbS(id INTEGER);\nINSERT INTO STATION..tbNope VALUES (1);");
    EXPECT_THROW(db::Schema::migrate(*conn, root()), db::Error);
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM STATION..sqlite_master WHERE name = ?", {"tbS"}).at(0, 0), 0);
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM STATION.._migrations WHERE name = ?", {"001-bad.sql"}).at(0, 0), 0);

    writeFile(root() + "/STATION/001-bad.sql", "CREATE TABLE STATION..tbS(id INTEGER);");
    EXPECT_EQ(db::Schema::migrate(*conn, root()), QStringList({"applied STATION/001-bad.sql"}));
}

TEST_F(Migrations, DemoScriptsLoadOnceInOrder)
{
    conn->execute("CREATE TABLE tbDemo(n INTEGER)");
    writeFile(root() + "/demo/002-b.sql", "INSERT INTO tbDemo VALUES (2);");
    writeFile(root() + "/demo/001-a.sql", "INSERT INTO tbDemo VALUES (1);");
    EXPECT_EQ(db::Schema::loadDemo(*conn, root() + "/demo"),
              QStringList({"loaded demo 001-a.sql", "loaded demo 002-b.sql"}));
    EXPECT_TRUE(db::Schema::loadDemo(*conn, root() + "/demo").isEmpty());
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM main._demo").at(0, 0), 2);
    EXPECT_EQ(conn->query("SELECT n FROM tbDemo ORDER BY rowid").rows(), QList<QVariantList>({{1}, {2}}));
}

// Runs `other` once, just before the connection's next BEGIN: another workstation that
// applies the same script between this one's look at what is applied and its transaction.
struct Race {
    std::function<void()> other;
    bool fired = false;
    static int onStatement(unsigned, void* self, void*, void* text)
    {
        auto* race = static_cast<Race*>(self);
        if (!race->fired && std::strcmp(static_cast<const char*>(text), "BEGIN") == 0) {
            race->fired = true;
            race->other();
        }
        return 0;
    }
};

TEST_F(Migrations, TwoWorkstationsUpgradingAtOnceApplyAScriptOnce)
{
    writeFile(root() + "/PATIENT_DATA/001-rows.sql", "CREATE TABLE IF NOT EXISTS PATIENT_DATA..tbOnce(n INTEGER);\n"
                                                     "INSERT INTO PATIENT_DATA..tbOnce(n) VALUES (1);");
    writeFile(root() + "/demo/001-rows.sql", "INSERT INTO PATIENT_DATA..tbOnce(n) VALUES (2);");
    const struct {
        const char* what;
        std::function<QStringList(db::EmbeddedConnection&)> run;
        qint64 rows; // in tbOnce afterwards
    } cases[] = {
        {"migration", [this](db::EmbeddedConnection& c) { return db::Schema::migrate(c, root()); }, 1},
        {"demo", [this](db::EmbeddedConnection& c) { return db::Schema::loadDemo(c, root() + "/demo"); }, 2},
    };
    for (const auto& c : cases) {
        db::EmbeddedConnection other(folder);
        QStringList otherDid;
        Race race{[&] { otherDid = c.run(other); }};
        sqlite3_trace_v2(conn->handle(), SQLITE_TRACE_STMT, &Race::onStatement, &race);
        QStringList did;
        EXPECT_NO_THROW(did = c.run(*conn)) << c.what;
        sqlite3_trace_v2(conn->handle(), 0, nullptr, nullptr);
        EXPECT_TRUE(race.fired) << c.what;
        EXPECT_EQ(otherDid.size(), 1) << c.what;
        EXPECT_TRUE(did.isEmpty()) << c.what << ": " << did.join(", ").toStdString();
        EXPECT_EQ(conn->query("SELECT COUNT(*) FROM PATIENT_DATA..tbOnce").at(0, 0), c.rows) << c.what;
    }
}

} // namespace
