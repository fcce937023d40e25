// --init --server: the program's own tables are created on the server where missing, in one
// transaction, with a line for each table; a failure leaves nothing created.

#include "db/ServerTables.h"
#include "app/Application.h"
#include "db/Error.h"
#include "db/ServerSchema.h"
#include "support/FakeOdbcLink.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

// What the server holds of the hospital's tables: the state of a table ("DB.dbo.table") or a
// column ("DB.dbo.table.Column") that is not there (1 missing, 2 not visible to the login),
// and the NOT NULL columns without a default of a table ("DB.dbo.table").
struct Hospital {
    QHash<QString, int> states;
    QHash<QString, QStringList> notNull;

    std::optional<db::OdbcLink::Result> answer(const QString& sql, const QList<db::ProcArg>& args) const
    {
        if (sql.endsWith(QStringLiteral("AS State"))) {
            QString name = args.at(0).value.toString();
            if (sql.contains(QStringLiteral("COL_LENGTH")))
                name += u'.' + args.at(1).value.toString();
            return db::OdbcLink::Result{db::Recordset({QStringLiteral("State")}, {{states.value(name, 0)}}), 0};
        }
        if (sql.contains(QStringLiteral(".sys.columns"))) {
            QList<QVariantList> rows;
            for (const QString& c : notNull.value(args.at(0).value.toString()))
                rows.append({c});
            return db::OdbcLink::Result{db::Recordset({QStringLiteral("ColumnName")}, rows), 0};
        }
        return std::nullopt;
    }
};

// Answers the script's question for each table: missing when `missing` holds it; the
// charge-slip counter holds `counter`; the hospital's tables are as `hospital` says.
test::FakeOdbc::Answer tablesMissing(QSet<QString> missing, QString failing = {}, QVariant counter = 1500,
                                     Hospital hospital = {})
{
    return [missing, failing, counter, hospital](const QString& sql, const QList<db::ProcArg>& args,
                                                 db::OdbcLink::Read read) {
        if (const auto a = hospital.answer(sql, args))
            return *a;
        if (sql.contains(QStringLiteral("SELECT ChargeSlipNum")))
            return db::OdbcLink::Result{db::Recordset({QStringLiteral("ChargeSlipNum")}, {{counter}}), 0};
        if (sql.contains(QStringLiteral("OBJECT_ID(?, 'U')")))
            return db::OdbcLink::Result{
                db::Recordset({QStringLiteral("Missing")}, {{missing.contains(args.at(0).value.toString()) ? 1 : 0}}),
                0};
        if (!failing.isEmpty() && sql.contains(failing))
            throw db::Error(QStringLiteral("write to the database"), sql,
                            QStringLiteral("CREATE TABLE permission denied"));
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    };
}

} // namespace

TEST(ServerTables, TheScriptHoldsOneBlockPerTableThatCreatesItOnlyWhereMissing)
{
    const QList<db::servertables::Block> blocks = db::servertables::blocks(db::servertables::script());
    QStringList tables;
    for (const auto& b : blocks) {
        tables.append(b.table);
        EXPECT_TRUE(b.sql.contains(QStringLiteral("IF OBJECT_ID(N'") + b.table + QStringLiteral("', N'U') IS NULL")))
            << b.sql.toStdString();
        EXPECT_TRUE(b.sql.contains(QStringLiteral("CREATE TABLE ") + b.table + QStringLiteral(" (")))
            << b.table.toStdString();
    }
    EXPECT_EQ(tables, QStringList({QStringLiteral("HEMODIALYSIS.dbo.tbHemoCharging"),
                                   QStringLiteral("HEMODIALYSIS.dbo.tbHemoChargeSlipCounter"),
                                   QStringLiteral("INVENTORY.dbo.tbInvChargeSlipCounter"),
                                   QStringLiteral("REPORTS.dbo.tbChargeSlipDump")}));
}

TEST(ServerTables, CreatesWhatIsMissingInOneTransactionAndSaysWhatItDid)
{
    test::FakeOdbc fake;
    fake.answer(tablesMissing(
        {QStringLiteral("HEMODIALYSIS.dbo.tbHemoCharging"), QStringLiteral("REPORTS.dbo.tbChargeSlipDump")}));
    fake.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::initialiseServer(fake.conn()), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "created HEMODIALYSIS..tbHemoCharging\n"
                   "HEMODIALYSIS..tbHemoChargeSlipCounter is there already\n"
                   "INVENTORY..tbInvChargeSlipCounter is there already\n"
                   "created REPORTS..tbChargeSlipDump\n"
                   "Every hospital table and column the program uses is there.\n");

    const QStringList sent = fake.texts();
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.first(), QStringLiteral("BEGIN TRANSACTION"));
    // The counter's number is read once the tables are committed, and the hospital's tables are checked.
    const qsizetype commit = sent.indexOf(QStringLiteral("COMMIT TRANSACTION"));
    ASSERT_GT(commit, 0);
    EXPECT_EQ(sent.at(commit + 1), QStringLiteral("SELECT ChargeSlipNum FROM HEMODIALYSIS..tbHemoChargeSlipCounter"));
    for (const QString& s : sent.mid(commit + 2))
        EXPECT_FALSE(s.contains(QStringLiteral("CREATE"))) << s.toStdString();
    QStringList created;
    for (const QString& s : sent)
        if (s.contains(QStringLiteral("CREATE TABLE")))
            created.append(s.section(QStringLiteral("CREATE TABLE "), 1).section(u' ', 0, 0));
    EXPECT_EQ(created, QStringList({QStringLiteral("HEMODIALYSIS.dbo.tbHemoCharging"),
                                    QStringLiteral("REPORTS.dbo.tbChargeSlipDump")}));

    // Run again on a server that has them all: nothing is created.
    fake.answer(tablesMissing({}));
    fake.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::initialiseServer(fake.conn()), 0);
    testing::internal::GetCapturedStdout();
    for (const QString& s : fake.texts())
        EXPECT_FALSE(s.contains(QStringLiteral("CREATE TABLE"))) << s.toStdString();
}

TEST(ServerTables, AFailedBlockRollsBackEveryTableAndExitsWithTheReason)
{
    test::FakeOdbc fake;
    fake.answer(tablesMissing(
        {QStringLiteral("HEMODIALYSIS.dbo.tbHemoCharging"), QStringLiteral("REPORTS.dbo.tbChargeSlipDump")},
        QStringLiteral("CREATE TABLE REPORTS.dbo.tbChargeSlipDump")));
    fake.clear();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::initialiseServer(fake.conn()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CREATE TABLE permission denied"), std::string::npos);
    EXPECT_FALSE(fake.texts().contains(QStringLiteral("COMMIT TRANSACTION")));
    EXPECT_EQ(fake.texts().last(), QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"));
}

// The counter is made without a number, and --init --server says so while it has none.
TEST(ServerTables, ACounterWithoutANumberIsMadeSoAndNamedInTheOutput)
{
    const QList<db::servertables::Block> blocks = db::servertables::blocks(db::servertables::script());
    const auto counter = std::find_if(blocks.begin(), blocks.end(), [](const auto& b) {
        return b.table == QStringLiteral("HEMODIALYSIS.dbo.tbHemoChargeSlipCounter");
    });
    ASSERT_NE(counter, blocks.end());
    EXPECT_TRUE(counter->sql.contains(QStringLiteral("(ChargeSlipNum) VALUES (NULL)"))) << counter->sql.toStdString();

    for (const QVariant& stored : {QVariant(), QVariant(0), QVariant(1500)}) {
        test::FakeOdbc fake;
        fake.answer(tablesMissing({QStringLiteral("HEMODIALYSIS.dbo.tbHemoChargeSlipCounter")}, {}, stored));
        testing::internal::CaptureStdout();
        EXPECT_EQ(app::initialiseServer(fake.conn()), 0);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(out.contains(QStringLiteral("The database administrator must first set the last charge-slip "
                                              "number the unit issued")),
                  stored.isNull())
            << out.toStdString();
    }
}

// The check of the hospital's tables: one line per name that is missing, not visible to the
// login or refusing the program's rows, with the windows that use it; exit code 1 then.
TEST(ServerSchema, EachMissingHiddenOrRefusingNameIsNamedWithItsUsers)
{
    const QList<db::serverschema::Table> tables = db::serverschema::parseCatalogue(
        {QStringLiteral("## INVENTORY\n\n### INVENTORY..tbInvLocationItem\n\n"
                        "| column | kind | use | meaning | by |\n|---|---|---|---|---|\n"
                        "| DrugName | text | R | the name | frmCharge.PostStock, DrugItem.AppendStockCard |\n"
                        "| OnHand | number | R | on hand | frmCharge.PostStock |\n"),
         QStringLiteral("### INVENTORY..tbInvLocationItem\n\n| column | used by | where named |\n|---|---|---|\n"
                        "| ItemID | StockLookups | assumed |\n| drugname | Stock report template | assumed |\n\n"
                        "### BUILD_FILE..tbCoStation\n\n| column | used by | where named |\n|---|---|---|\n"
                        "| * | PatientLoader | assumed |\n\n"
                        "### INVENTORY..tbInvStockCard\n\n| column | used by | where named |\n|---|---|---|\n"
                        "| IdNum | DrugItem | assumed |\n")});
    ASSERT_EQ(tables.size(), 3);
    EXPECT_EQ(tables[0].columns, (QStringList{"DrugName", "OnHand", "ItemID"}));
    EXPECT_EQ(tables[0].users[0],
              (QStringList{"frmCharge.PostStock", "DrugItem.AppendStockCard", "Stock report template"}));
    EXPECT_EQ(tables[1].columns, QStringList{"*"});

    const struct {
        Hospital hospital;
        QStringList lines;
    } cases[] = {
        {{}, {}},
        {{{{"INVENTORY.dbo.tbInvLocationItem.OnHand", 1}}, {}},
         {"missing: INVENTORY..tbInvLocationItem.OnHand (used by frmCharge.PostStock)"}},
        {{{{"INVENTORY.dbo.tbInvLocationItem.DrugName", 2}, {"BUILD_FILE.dbo.tbCoStation", 1}}, {}},
         {"not visible to this login: INVENTORY..tbInvLocationItem.DrugName (used by frmCharge.PostStock, "
          "DrugItem.AppendStockCard, Stock report template)",
          "missing: BUILD_FILE..tbCoStation (used by PatientLoader)"}},
        {{{{"INVENTORY.dbo.tbInvLocationItem", 2}}, {{"INVENTORY.dbo.tbInvStockCard", {"IdNum", "TransDate"}}}},
         {"not visible to this login: INVENTORY..tbInvLocationItem (used by frmCharge.PostStock, "
          "DrugItem.AppendStockCard, Stock report template, StockLookups)",
          "refusing: INVENTORY..tbInvStockCard.TransDate is NOT NULL without a default, and the program's rows leave "
          "it out (used by DrugItem)"}},
    };
    for (const auto& k : cases) {
        test::FakeOdbc fake;
        fake.answer(tablesMissing({}, {}, 1500, k.hospital));
        EXPECT_EQ(db::serverschema::check(fake.conn(), tables, db::serverschema::inserts()), k.lines);
    }

    // --init --server over the compiled-in lists: a missing name ends with exit code 1.
    for (const bool missing : {false, true}) {
        test::FakeOdbc fake;
        Hospital hospital;
        if (missing)
            hospital.states.insert(QStringLiteral("INVENTORY.dbo.tbInvLocationItem"), 1);
        fake.answer(tablesMissing({}, {}, 1500, hospital));
        testing::internal::CaptureStdout();
        EXPECT_EQ(app::initialiseServer(fake.conn()), missing ? 1 : 0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("missing: INVENTORY..tbInvLocationItem (used by ") != std::string::npos, missing) << out;
    }
}

// The list of hospital tables the program inserts into on the server is the source's: each
// insert it names stands in the source with those columns, and every insert into a hospital
// table that the server gets (not one of the program's own tables, not the embedded
// backend's alone) is on it.
TEST(ServerSchema, TheInsertsCheckedAreThoseTheSourceSends)
{
    QString source;
    QStringList ownTables;
    for (const auto& b : db::servertables::blocks(db::servertables::script()))
        ownTables.append(QString(b.table).replace(QStringLiteral(".dbo."), QStringLiteral("..")).toLower());
    QDirIterator it(QStringLiteral(HD_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    static const QRegularExpression insert(QStringLiteral("INSERT INTO ([A-Z_]+\\.\\.[A-Za-z_]+)"));
    QStringList sent;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        source += text;
        for (auto m = insert.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            const QString before = text.mid(qMax(0, one.capturedStart() - 200), qMin(one.capturedStart(), 200));
            if (!ownTables.contains(one.captured(1).toLower()) && !before.contains(QStringLiteral("NotForServer")))
                sent.append(one.captured(1));
        }
    }
    QStringList listed;
    for (const auto& in : db::serverschema::inserts()) {
        listed.append(in.database + QStringLiteral("..") + in.name);
        const QString text = QStringLiteral("INSERT INTO %1..%2 (%3)").arg(in.database, in.name, in.columns.join(", "));
        EXPECT_TRUE(source.contains(text)) << text.toStdString();
    }
    for (const QString& table : sent)
        EXPECT_TRUE(listed.contains(table)) << table.toStdString();
}
