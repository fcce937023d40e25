// --init --server: the program's own tables are created on the server where missing, in one
// transaction, with a line for each table; a failure leaves nothing created.

#include "db/ServerTables.h"
#include "app/Application.h"
#include "db/Error.h"
#include "support/FakeOdbcLink.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Answers the script's question for each table: missing when `missing` holds it; the
// charge-slip counter holds `counter`.
test::FakeOdbc::Answer tablesMissing(QSet<QString> missing, QString failing = {}, QVariant counter = 1500)
{
    return [missing, failing, counter](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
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
                   "created REPORTS..tbChargeSlipDump\n");

    const QStringList sent = fake.texts();
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.first(), QStringLiteral("BEGIN TRANSACTION"));
    // The counter's number is read once the tables are committed.
    EXPECT_EQ(sent.mid(sent.size() - 2),
              QStringList({QStringLiteral("COMMIT TRANSACTION"),
                           QStringLiteral("SELECT ChargeSlipNum FROM HEMODIALYSIS..tbHemoChargeSlipCounter")}));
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
