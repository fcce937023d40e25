#include "shared/clsUserLogs.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

const QString kTable = QStringLiteral("HEMODIALYSIS..tbHemo_UserLogin");

class UserLogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tc.database.clear(kTable);
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("N01");
        tc.conn().trace().setEnabled(true);
    }

    QVariant openRemarks(const QString& emp = QStringLiteral("N01"))
    {
        return tc.database.scalar(
            QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin "
                           "WHERE EmployeeID = ? AND LogOutDate IS NULL ORDER BY logsequence DESC"),
            {emp});
    }

    QList<db::TraceEntry> calls(const QString& name)
    {
        QList<db::TraceEntry> out;
        for (const auto& e : tc.database.conn().trace().entries())
            if (e.kind == db::TraceEntry::Kind::Procedure && e.text.compare(name, Qt::CaseInsensitive) == 0)
                out.append(e);
        return out;
    }

    // Runs a workstation's work on its own thread; a failure is kept for the test.
    std::thread workstation(std::function<void()> work)
    {
        return std::thread([this, work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& e) {
                const std::lock_guard lock(failuresMutex);
                failures.append(QString::fromUtf8(e.what()));
            }
        });
    }

    test::TestContext tc;
    std::mutex failuresMutex;
    QStringList failures;
};

TEST_F(UserLogsTest, FirstLogInIntoAnEmptyTableSendsAnEmptySequence)
{
    EXPECT_TRUE(shared::GetNextLogSequence(tc.ctx).isNull());
    shared::WriteLoginRow(tc.ctx);

    const auto sent = calls(QStringLiteral("HEMODIALYSIS..SP_Hemo_UserLogin"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].values,
              (QVariantList{QString(), QStringLiteral("N01"), QStringLiteral("LogIn:"), QString(), QString()}));
    EXPECT_EQ(tc.database.count(kTable), 1);
    EXPECT_EQ(openRemarks().toString(), QStringLiteral("LogIn:"));

    // The next log-in takes the number above the highest stored.
    const QVariant next = shared::GetNextLogSequence(tc.ctx);
    ASSERT_FALSE(next.isNull());
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("N02");
    shared::WriteLoginRow(tc.ctx);
    const auto second = calls(QStringLiteral("HEMODIALYSIS..SP_Hemo_UserLogin"));
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[1].values.at(0).toLongLong(), next.toLongLong());
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT logsequence FROM HEMODIALYSIS..tbHemo_UserLogin "
                                         "WHERE EmployeeID = ?"),
                          {QStringLiteral("N02")})
                  .toLongLong(),
              next.toLongLong());
}

TEST_F(UserLogsTest, RemarksAreAppendedWithNothingBetween)
{
    shared::WriteLoginRow(tc.ctx);
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Open Charge Entry; "));
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Exit program;"));

    EXPECT_EQ(openRemarks().toString(), QStringLiteral("LogIn:Open Charge Entry; Exit program;"));
    const auto sent = calls(QStringLiteral("HEMODIALYSIS..sp_Hemo_UpdateLogRemarks"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].values,
              (QVariantList{QStringLiteral("N01"), QStringLiteral("LogIn:Open Charge Entry; Exit program;")}));
    // The read is bound, never pasted.
    const auto reads = tc.conn().trace().matching(QStringLiteral("Select Remarks From"));
    ASSERT_FALSE(reads.isEmpty());
    EXPECT_EQ(reads.last().values, QVariantList{QStringLiteral("N01")});
}

TEST_F(UserLogsTest, NoOpenRowSendsAnEmptyText)
{
    tc.database.insert(kTable, {{QStringLiteral("logsequence"), 1},
                                {QStringLiteral("EmployeeID"), QStringLiteral("N01")},
                                {QStringLiteral("Remarks"), QStringLiteral("LogIn:")},
                                {QStringLiteral("LogOutDate"), test::TestDatabase::pinnedNow()}});
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Exit program;"));

    const auto sent = calls(QStringLiteral("HEMODIALYSIS..sp_Hemo_UpdateLogRemarks"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].values, (QVariantList{QStringLiteral("N01"), QString()}));
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin")).toString(),
              QStringLiteral("LogIn:")); // the closed row is untouched
}

TEST_F(UserLogsTest, NullRemarksGiveTheRemarkAlone)
{
    tc.database.insert(kTable,
                       {{QStringLiteral("logsequence"), 7}, {QStringLiteral("EmployeeID"), QStringLiteral("N01")}});
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Exit program;"));
    EXPECT_EQ(openRemarks().toString(), QStringLiteral("Exit program;"));
}

TEST_F(UserLogsTest, HostileEmployeeCodeIsBound)
{
    shared::WriteLoginRow(tc.ctx);
    const QString hostile = QStringLiteral("' OR '1'='1");
    shared::clsUserLogs::Update_LogFile(tc.ctx, hostile, QStringLiteral("Exit program;"));
    EXPECT_EQ(calls(QStringLiteral("HEMODIALYSIS..sp_Hemo_UpdateLogRemarks")).last().values,
              (QVariantList{hostile, QString()}));
    EXPECT_EQ(openRemarks().toString(), QStringLiteral("LogIn:"));
}

TEST_F(UserLogsTest, LogOutClosesTheRow)
{
    shared::WriteLoginRow(tc.ctx);
    shared::UserLoginUpdate(tc.ctx, QStringLiteral("N01"));
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Exit program;"));
    shared::UserLogOut(tc.ctx, QStringLiteral("N01"));

    EXPECT_EQ(calls(QStringLiteral("HEMODIALYSIS..SP_Hemo_UserLogin_Update")).size(), 1);
    const auto out = calls(QStringLiteral("CLINICAL_AREA..SP_RTS_UserLogin_Update"));
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].values, QVariantList{QStringLiteral("N01")});

    EXPECT_TRUE(openRemarks().isNull()); // no open row any more
    EXPECT_FALSE(tc.database.scalar(QStringLiteral("SELECT LogOutDate FROM HEMODIALYSIS..tbHemo_UserLogin")).isNull());
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin")).toString(),
              QStringLiteral("LogIn:Exit program;"));
}

TEST_F(UserLogsTest, TwoSignInsOfOneEmployeeEachWriteAndCloseTheirOwnRow)
{
    auto other = tc.database.openAnother(); // the same employee on a second workstation
    core::AppContext b;
    b.session.gConnection = other.get();
    b.session.gLoginEmployeeCode = QStringLiteral("N01");
    shared::WriteLoginRow(tc.ctx);
    shared::WriteLoginRow(b);
    const qint64 first = tc.ctx.session.loginSequence;
    const qint64 second = b.session.loginSequence;
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);

    const auto row = [&](qint64 sequence) {
        return tc.conn()
            .query(QStringLiteral("SELECT Remarks, LogOutDate FROM HEMODIALYSIS..tbHemo_UserLogin "
                                  "WHERE logsequence = ?"),
                   {sequence})
            .rows()
            .value(0);
    };
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Open Charge Entry; "));
    shared::clsUserLogs::Update_LogFile(b, QStringLiteral("N01"), QStringLiteral("Click Revoke Button;"));
    // The first to sign in exits first: its own row closes, the other stays open and whole.
    shared::clsUserLogs::Update_LogFile(tc.ctx, QStringLiteral("N01"), QStringLiteral("Exit program;"));
    shared::UserLogOut(tc.ctx, QStringLiteral("N01"));
    EXPECT_EQ(row(first).value(0).toString(), QStringLiteral("LogIn:Open Charge Entry; Exit program;"));
    EXPECT_FALSE(row(first).value(1).isNull());
    EXPECT_EQ(row(second).value(0).toString(), QStringLiteral("LogIn:Click Revoke Button;"));
    EXPECT_TRUE(row(second).value(1).isNull());

    shared::clsUserLogs::Update_LogFile(b, QStringLiteral("N01"), QStringLiteral("Exit program;"));
    shared::UserLogOut(b, QStringLiteral("N01"));
    EXPECT_EQ(row(second).value(0).toString(), QStringLiteral("LogIn:Click Revoke Button;Exit program;"));
    EXPECT_FALSE(row(second).value(1).isNull());

    // The calls send what they always sent: the employee code and the whole text.
    EXPECT_EQ(calls(QStringLiteral("HEMODIALYSIS..sp_Hemo_UpdateLogRemarks")).last().values,
              (QVariantList{QStringLiteral("N01"), QStringLiteral("LogIn:Open Charge Entry; Exit program;")}));
    EXPECT_EQ(calls(QStringLiteral("CLINICAL_AREA..SP_RTS_UserLogin_Update")).last().values,
              QVariantList{QStringLiteral("N01")});
}

TEST_F(UserLogsTest, TwoWorkstationsAppendingAtOnceLoseNoRemark)
{
    shared::WriteLoginRow(tc.ctx);
    constexpr int kEach = 15;
    auto station = [this](const QString& tag) {
        auto conn = tc.database.openAnother();
        core::AppContext ctx;
        ctx.session.gConnection = conn.get();
        for (int i = 0; i < kEach; ++i)
            shared::clsUserLogs::Update_LogFile(ctx, QStringLiteral("N01"), QStringLiteral("%1-%2;").arg(tag).arg(i));
    };
    std::thread a = workstation([&] { station(QStringLiteral("A")); });
    std::thread b = workstation([&] { station(QStringLiteral("B")); });
    a.join();
    b.join();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();

    const QString text = openRemarks().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("LogIn:")));
    for (const QString& tag : {QStringLiteral("A"), QStringLiteral("B")})
        for (int i = 0; i < kEach; ++i)
            EXPECT_TRUE(text.contains(QStringLiteral("%1-%2;").arg(tag).arg(i))) << text.toStdString();
    EXPECT_EQ(text.size(), QStringLiteral("LogIn:").size() + 2 * (QStringLiteral("A-0;").size() * 10 +
                                                                  QStringLiteral("A-10;").size() * (kEach - 10)));
}

TEST_F(UserLogsTest, TwoWorkstationsLoggingInAtOnceTakeDifferentSequences)
{
    tc.database.insert(kTable, {{QStringLiteral("logsequence"), 1},
                                {QStringLiteral("EmployeeID"), QStringLiteral("X")},
                                {QStringLiteral("LogOutDate"), test::TestDatabase::pinnedNow()}});
    constexpr int kEach = 10;
    auto station = [this](const QString& emp) {
        auto conn = tc.database.openAnother();
        core::AppContext ctx;
        ctx.session.gConnection = conn.get();
        ctx.session.gLoginEmployeeCode = emp;
        for (int i = 0; i < kEach; ++i)
            shared::WriteLoginRow(ctx);
    };
    std::thread a = workstation([&] { station(QStringLiteral("A")); });
    std::thread b = workstation([&] { station(QStringLiteral("B")); });
    a.join();
    b.join();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();

    EXPECT_EQ(tc.database.count(kTable), 1 + 2 * kEach);
    EXPECT_EQ(
        tc.database.scalar(QStringLiteral("SELECT COUNT(DISTINCT logsequence) FROM HEMODIALYSIS..tbHemo_UserLogin"))
            .toInt(),
        1 + 2 * kEach);
}

} // namespace
