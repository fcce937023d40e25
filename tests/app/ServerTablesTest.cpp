// --init --server: the program's own tables are created on the server where missing, in one
// transaction, with a line for each table; a failure leaves nothing created.

#include "db/ServerTables.h"
#include "app/Application.h"
#include "db/Error.h"
#include "support/FakeOdbcLink.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Answers the script's question for each table: missing when `missing` holds it.
test::FakeOdbc::Answer tablesMissing(QSet<QString> missing, QString failing = {})
{
    return [missing, failing](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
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
    EXPECT_EQ(sent.last(), QStringLiteral("COMMIT TRANSACTION"));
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
