#include "db/TextFolding.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Letter case on the embedded backend: NOCASE, LIKE, UPPER and LOWER fold every
// letter, and a prefix LIKE still searches its NOCASE index.
class TextFoldingTest : public ::testing::Test {
protected:
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db.scalar(sql, params); }

    QStringList hospNums(const QString& sql, const QVariantList& params)
    {
        QStringList out;
        const db::Recordset rs = db.conn().query(sql, params);
        for (int i = 0; i < rs.recordCount(); ++i)
            out.append(rs.at(i, 0).toString());
        out.sort();
        return out;
    }

    QString plan(const QString& sql, const QVariantList& params)
    {
        QStringList steps;
        const db::Recordset rs = db.conn().query("EXPLAIN QUERY PLAN " + sql, params);
        for (int i = 0; i < rs.recordCount(); ++i)
            steps.append(rs.at(i, "detail").toString());
        return steps.join(u'\n');
    }

    test::TestDatabase db;
};

TEST_F(TextFoldingTest, ComparisonsFoldEveryLetter)
{
    const struct {
        const char* sql;
        QVariantList params;
        QVariant expected;
    } cases[] = {
        {"SELECT ? = ? COLLATE NOCASE", {"MUÑOZ", "muñoz"}, 1},
        {"SELECT ? = ? COLLATE NOCASE", {"JOSÉ", "josé"}, 1},
        {"SELECT ? = ? COLLATE NOCASE", {"ŠTĚPÁN ŒUVRE", "štěpán œuvre"}, 1},
        {"SELECT ? = ? COLLATE NOCASE", {"MUNOZ", "MUÑOZ"}, 0}, // accents still count
        {"SELECT ? = ? COLLATE NOCASE", {"STRASSE", "straße"}, 0},
        {"SELECT ? = ?", {"MUÑOZ", "muñoz"}, 0}, // an exact comparison stays exact
        {"SELECT ? < ? COLLATE NOCASE", {"ñA", "ÑB"}, 1},
        {"SELECT ? < ? COLLATE NOCASE", {"Z", "ñ"}, 1},
        {"SELECT ? LIKE ?", {"MUÑOZ", "muñ%"}, 1},
        {"SELECT ? LIKE ?", {"Peña", "PE_A"}, 1},
        {"SELECT ? LIKE ?", {"DE LA PEÑA", "%peña"}, 1},
        {"SELECT ? LIKE ?", {"ÑAÑAÑO", "%ñaño"}, 1}, // a '%' that must give back what it took
        {"SELECT ? LIKE ?", {"MUNOZ", "muñ%"}, 0},
        {"SELECT ? LIKE ?", {"MUÑOZ", "muñ"}, 0},
        {"SELECT ? LIKE ?", {"", "%"}, 1},
        {"SELECT ? LIKE ?", {"ab", "a__"}, 0},
        {"SELECT ? LIKE ? ESCAPE '\\'", {"50%É", "50\\%é"}, 1},
        {"SELECT ? LIKE ? ESCAPE '\\'", {"50XÉ", "50\\%é"}, 0},
        {"SELECT ? LIKE ? ESCAPE '\\'", {"A_", "a\\_"}, 1},
        {"SELECT ? LIKE ? ESCAPE '\\'", {"A\\", "a\\"}, 0}, // a lone escape at the end matches nothing
        {"SELECT ? LIKE ? ESCAPE '%'", {"A%", "a%%"}, 1},   // the escape character is literal after itself
        {"SELECT ? LIKE ?", {123, "12%"}, 1},
        {"SELECT ? LIKE ?", {QVariant(), "%"}, QVariant()},
        {"SELECT ? LIKE ?", {"A", QVariant()}, QVariant()},
        {"SELECT ? NOT LIKE ?", {"MUÑOZ", "muñoz"}, 0},
        {"SELECT UPPER(?)", {"muñoz josé ÿ"}, "MUÑOZ JOSÉ Ÿ"},
        {"SELECT LOWER(?)", {"ŠTĚPÁN ÑANDÚ"}, "štěpán ñandú"},
        {"SELECT UPPER(?)", {"straße"}, "STRAßE"}, // one character to one, as on SQL Server
        {"SELECT UPPER(?)", {123}, "123"},
        {"SELECT UPPER(?)", {QVariant()}, QVariant()},
    };
    for (const auto& c : cases) {
        const QVariant v = value(QString::fromUtf8(c.sql), c.params);
        const QString label =
            QString::fromUtf8(c.sql) + " " + c.params.value(0).toString() + " | " + c.params.value(1).toString();
        EXPECT_EQ(v.isNull(), c.expected.isNull()) << label.toStdString();
        EXPECT_EQ(v.toString(), c.expected.toString()) << label.toStdString();
    }
}

TEST_F(TextFoldingTest, BadEscapeIsAnErrorAsInSqlite)
{
    EXPECT_THROW(value("SELECT ? LIKE ? ESCAPE 'ab'", {"a", "a"}), db::Error);
    EXPECT_THROW(value("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ? ESCAPE ?", {"a%", ""}),
                 db::Error);
}

TEST_F(TextFoldingTest, NoCaseOrderAndUniqueKeysFoldEveryLetter)
{
    db.conn().execute("CREATE TABLE tbFold(k TEXT COLLATE NOCASE UNIQUE)");
    for (const char* k : {"ñB", "Z", "Ña", "a", "Émile", "eve"})
        db.conn().execute("INSERT INTO tbFold(k) VALUES (?)", {QString::fromUtf8(k)});
    const db::Recordset rs = db.conn().query("SELECT k FROM tbFold ORDER BY k");
    QStringList order;
    for (int i = 0; i < rs.recordCount(); ++i)
        order.append(rs.at(i, 0).toString());
    EXPECT_EQ(order, (QStringList{"a", "eve", "Z", "Émile", "Ña", "ñB"}));
    EXPECT_THROW(db.conn().execute("INSERT INTO tbFold(k) VALUES (?)", {"ÑA"}), db::Error);
    EXPECT_EQ(value("SELECT k FROM tbFold WHERE k = ?", {"ÉMILE"}).toString(), "Émile");
}

// Names whose folded forms sit at the edges of the ranges a prefix gives; after
// '℥' and '℩' come the Ohm and Kelvin signs, which fold to far lower letters.
class PrefixSearchTest : public TextFoldingTest {
protected:
    void SetUp() override
    {
        const char* const names[] = {"MUÑOZ", "muñoz", "Muñiz",      "MUNOZ", "MUÑ", "MUÒ", "PEÑA",
                                     "PEREZ", "ÖZIL",  "öztürk",     "Ö",     "÷X",  "ÿES", "ŸVES",
                                     "ĀBEL",  "@HOME", "[BOX]",      "Zed",   "ZZ",  "{Z}", "A%B",
                                     "A_B",   "AXB",   "12 MAIN",    "",      "K",   "k",   "ǅ",
                                     "ǆ",     "Ǆ",     "\U0010FFFF", "℥ONCE", "℩X",  "ΩX",  "kX"};
        int n = 0;
        for (const char* name : names)
            db.insert("PATIENT_DATA..tbMaster", {{"HospNum", QString::number(++n).rightJustified(8, u'0')},
                                                 {"LastName", QString::fromUtf8(name)}});
        db.insert("PATIENT_DATA..tbMaster", {{"HospNum", "99999999"}, {"LastName", QVariant()}});
        // Ill-formed UTF-8 (a stray byte, a code beyond U+10FFFF) sorts above every character.
        db.conn().execute("INSERT INTO PATIENT_DATA..tbMaster(HospNum, LastName) VALUES "
                          "('88888881', CAST(X'FF41' AS TEXT)), ('88888882', CAST(X'F4908080' AS TEXT)), "
                          "('88888883', CAST(X'6D75C3B1FF' AS TEXT))");
    }
};

TEST_F(PrefixSearchTest, PrefixSearchUsesTheNameIndex)
{
    const QString bound = "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ?";
    EXPECT_TRUE(plan(bound, {"muñ%"}).contains("INDEX ix_tbMaster_Name")) << plan(bound, {"muñ%"}).toStdString();
    const QString built = "SELECT m.HospNum FROM PATIENT_DATA..tbMaster m "
                          "WHERE m.LastName LIKE ? || '%' ESCAPE '\\' AND m.FirstName LIKE ?";
    EXPECT_TRUE(plan(built, {"muñ", "%"}).contains("INDEX ix_tbMaster_Name"))
        << plan(built, {"muñ", "%"}).toStdString();
    EXPECT_TRUE(plan("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum LIKE ?", {"0000%"})
                    .contains("INDEX ix_tbMaster_HospNumPrefix"));
}

TEST_F(PrefixSearchTest, IndexedSearchFindsWhatAScanFinds)
{
    // `+LastName` is an expression: no range is added and the table is scanned.
    const QString indexed = "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ?";
    const QString scanned = "SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE +LastName LIKE ?";
    QStringList patterns{"muñ%", "MUÑ%", "mu%",   "muñoz",  "%ñoz",        "pe_a", "",   "%",
                         "ö%",   "Ö%",   "ÿ%",    "Ÿ%",     "ā%",          "@%",   "[%", "z%",
                         "Z%",   "{%",   "a\\%b", "a_b",    "12%",         "k%",   "ǆ%", "ǅ%",
                         "K",    "_%",   "%z%",   "muñoz%", "\U0010FFFF%", "℥%",   "℩%"};
    QRandomGenerator rng(6);
    const QString alphabet = QStringLiteral("mMuUñÑoOzZöÖÿŸ%_@[{ǅǆK\U0010FFFF");
    for (int n = 0; n < 200; ++n) {
        QString p;
        for (int i = int(rng.bounded(1, 5)); i > 0; --i)
            p += alphabet.at(int(rng.bounded(alphabet.size())));
        patterns.append(p);
    }
    for (const QString& p : patterns) {
        const QStringList expected = hospNums(scanned, {p});
        EXPECT_EQ(hospNums(indexed, {p}), expected) << p.toStdString();
        EXPECT_EQ(hospNums(indexed + " ESCAPE '\\'", {p}), hospNums(scanned + " ESCAPE '\\'", {p})) << p.toStdString();
    }
    EXPECT_EQ(hospNums(indexed, {"muñ%"}), (QStringList{"00000001", "00000002", "00000003", "00000005", "88888883"}));
}

TEST_F(PrefixSearchTest, ParametersKeepTheirPlaces)
{
    // The pattern is repeated in the range; each '?' still takes its own value.
    EXPECT_EQ(hospNums("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE HospNum <> ? AND LastName LIKE ? "
                       "AND HospNum <> ?",
                       {"00000001", "muñ%", "00000005"}),
              (QStringList{"00000002", "00000003", "88888883"}));
    // Named parameters as procedure scripts use them.
    EXPECT_EQ(hospNums("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE :p1 || '%' "
                       "AND HospNum <> :p2 AND LastName LIKE :p1 || '%'",
                       {"muñ", "00000001"}),
              (QStringList{"00000002", "00000003", "00000005", "88888883"}));
}

TEST_F(TextFoldingTest, ColumnsThatMayHoldNumbersKeepThePlainLike)
{
    // A range on text would drop the numbers these LIKEs match: no range is added.
    db.conn().execute("CREATE TABLE tbFoldNumbers(n INTEGER, v)");
    db.conn().execute("CREATE INDEX ix_tbFoldNumbers_n ON tbFoldNumbers(n COLLATE NOCASE)");
    db.conn().execute("INSERT INTO tbFoldNumbers(n, v) VALUES (123, 123), (124, 'ÑA')");
    EXPECT_EQ(value("SELECT COUNT(*) FROM tbFoldNumbers WHERE n LIKE ?", {"12%"}).toInt(), 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM tbFoldNumbers WHERE v LIKE ?", {"12%"}).toInt(), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM tbFoldNumbers t WHERE t.v LIKE ?", {"ña"}).toInt(), 1);
    EXPECT_EQ(value("WITH c AS (SELECT n AS LastName FROM tbFoldNumbers) SELECT COUNT(*) FROM c "
                    "WHERE c.LastName LIKE ?",
                    {"12%"})
                  .toInt(),
              2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT n AS LastName FROM tbFoldNumbers) x WHERE x.LastName LIKE ?", {"12%"})
                  .toInt(),
              2);
}

TEST(TextFoldingRewrite, LeavesWhatItCannotProveAlone)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &h), SQLITE_OK);
    ASSERT_TRUE(db::installTextFolding(h));
    sqlite3_exec(h, "CREATE TABLE t(a TEXT, b TEXT); CREATE TABLE u(a TEXT)", nullptr, nullptr, nullptr);
    const char* const unchanged[] = {
        "SELECT a FROM t WHERE UPPER(a) LIKE ?",     // not a column
        "SELECT a FROM t WHERE a NOT LIKE ?",        // NOT LIKE
        "SELECT t.a FROM t, u WHERE a LIKE ?",       // which table's a?
        "SELECT a FROM t WHERE x = a LIKE ?",        // (x = a) LIKE ?
        "SELECT a FROM t WHERE a LIKE ? < 'b'",      // a LIKE (? < 'b')
        "SELECT a FROM t WHERE a LIKE ? AND b = :x", // '?' beside a named parameter
        "SELECT 'a LIKE b' FROM t -- a LIKE ?",      // text and comments
        "SELECT a FROM t WHERE q.a LIKE ?",          // no such source
    };
    for (const char* sql : unchanged)
        EXPECT_EQ(db::foldPrefixSearches(h, sql), QByteArray(sql)) << sql;
    EXPECT_EQ(db::foldPrefixSearches(h, "SELECT a FROM t x WHERE x.a LIKE ? AND b = ?; SELECT 1"),
              QByteArray("SELECT a FROM t x WHERE (x.a COLLATE NOCASE >= hd_like_low(?1) AND x.a COLLATE NOCASE < "
                         "hd_like_high(?1) AND (hd_like_is_range(?1) OR x.a LIKE ?1)) AND b = ?2; SELECT 1"));
    // Unchecked (the caller's preparing tries the rewrite), the same text; a trigger's body,
    // which no probe of its pieces accepts, stays as it is.
    const char* const folded[] = {
        "SELECT a FROM t x WHERE x.a LIKE ? AND b = ?; SELECT 1",
        "SELECT a FROM t WHERE a LIKE :p1 OR b LIKE :p1",
        "CREATE TRIGGER tr AFTER INSERT ON u BEGIN SELECT a FROM t WHERE a LIKE 'x%'; END",
    };
    for (const char* sql : folded)
        EXPECT_EQ(db::foldPrefixSearches(h, sql, false), db::foldPrefixSearches(h, sql)) << sql;
    EXPECT_EQ(db::foldPrefixSearches(h, folded[2], false), QByteArray(folded[2]));
    sqlite3_close(h);
}

TEST(TextFoldingMigration, IndexesBuiltUnderTheOldNoCaseAreRebuilt)
{
    test::TestDatabase db;
    const QString folder = db.folder();
    // A folder whose name index was built by SQLite's own NOCASE, before migration 006.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(folder).filePath("PATIENT_DATA.sqlite").toUtf8().constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h,
                           "DELETE FROM _migrations WHERE name = '006-nocase-every-letter.sql';"
                           "INSERT INTO tbMaster(HospNum, LastName) VALUES ('1', 'ñA'), ('2', 'ÑB'), ('3', 'ÑA');"
                           "REINDEX ix_tbMaster_Name;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);

    auto conn = db.openAnother();
    const auto check = [&] { return conn->query("PRAGMA PATIENT_DATA.integrity_check").at(0, 0).toString(); };
    EXPECT_NE(check(), "ok"); // the old order is not the new one
    const QStringList applied = db::Schema::migrate(*conn);
    EXPECT_TRUE(applied.contains("applied PATIENT_DATA/006-nocase-every-letter.sql"))
        << applied.join(", ").toStdString();
    EXPECT_EQ(check(), "ok");
    const db::Recordset rs =
        conn->query("SELECT HospNum FROM PATIENT_DATA..tbMaster WHERE LastName LIKE ? ORDER BY HospNum", {"ña"});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.at(1, 0).toString(), "3");
}

TEST(TextFoldingMigration, CodesThatBecomeOneStopTheMigrationAndNameTheKey)
{
    // Two employee codes that differ only in the case of 'É' were two codes; now they
    // are one, and the unique key cannot be rebuilt until one of them is renamed.
    test::TestDatabase db;
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QDir(db.folder()).filePath("PASSWORD.sqlite").toUtf8().constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h,
                           "DELETE FROM _migrations WHERE name = '006-nocase-every-letter.sql';"
                           "INSERT INTO tbpasswordmaster(EmployeeID) VALUES ('JOSÉ'), ('JOSé');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);

    auto conn = db.openAnother();
    try {
        db::Schema::migrate(*conn);
        FAIL() << "the migration ran";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.userMessage().contains("PASSWORD/006-nocase-every-letter.sql")) << e.userMessage().toStdString();
        EXPECT_TRUE(e.userMessage().contains("tbpasswordmaster.EmployeeID")) << e.userMessage().toStdString();
    }
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM PASSWORD.._migrations WHERE name = ?", {"006-nocase-every-letter.sql"})
                  .at(0, 0)
                  .toInt(),
              0);
}

} // namespace
