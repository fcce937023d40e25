#include "shell/frmStandBy.h"

#include "ShellTestSupport.h"
#include "shared/clsUserLogs.h"
#include "shell/Startup.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using shell::frmStandBy;

// A running program over the demo data, signed in as DEMO (every right); NURSE holds only
// Nurse Activity and Post Charge.
class StandByTest : public ::testing::Test {
protected:
    StandByTest() : tc(true) {}

    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        shelltest::writeCharacter(program.path());
        tc.ctx.local.dataFolder = tc.database.folder();
        tc.ctx.local.programFolder = program.path();
        tc.database.clear(QStringLiteral("HEMODIALYSIS..tbHemo_UserLogin"));
        shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
        startup = std::make_unique<shell::Startup>(tc.ctx);
        ASSERT_TRUE(startup->run()) << tc.messages.texts().join(u'\n').toStdString();
        main = startup->mainWindow();
        demoName = main->statusPanelText();
        ASSERT_FALSE(demoName.isEmpty());
    }
    void TearDown() override
    {
        if (startup && !startup->ended())
            main->close();
    }

    struct Row {
        QString employee, remarks;
        bool open;
    };
    QList<Row> loginRows()
    {
        QList<Row> rows;
        const auto rs = tc.conn().query(QStringLiteral("select EmployeeID, Remarks, LogOutDate from "
                                                       "HEMODIALYSIS..tbHemo_UserLogin order by logsequence"));
        for (int r = 0; r < rs.recordCount(); ++r)
            rows.append({rs.at(r, 0).toString(), rs.at(r, 1).toString(), rs.at(r, 2).isNull()});
        return rows;
    }
    // Locks the screen and presses Unlock, the log-in dialog answered with these codes.
    void unlock(frmStandBy& lock, const QString& code, const QString& access)
    {
        shelltest::answerLogin(tc.modal, code, access);
        lock.show();
        lock.vkCmdOK->click();
    }

    test::TestContext tc;
    QTemporaryDir program;
    std::unique_ptr<shell::Startup> startup;
    shell::frmMain* main = nullptr;
    QString demoName;
};

TEST_F(StandByTest, TheLockScreenHasNoWayOutButUnlock)
{
    frmStandBy lock(tc.ctx, *main);
    lock.show();
    EXPECT_EQ(lock.windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(lock.vkCmdOK->text(), QStringLiteral("&Unlock"));
    EXPECT_EQ(lock.lblTitle->text(), QStringLiteral("STAND BY MODE"));
    EXPECT_FALSE(lock.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(&lock, Qt::Key_Escape);
    lock.close();
    EXPECT_TRUE(lock.isVisible());
    EXPECT_EQ(tc.modal.shownCount(), 1); // the start's log-in only
}

// Neither window offers the window manager's minimise or close; one iconified anyway (as a
// window manager does) comes back at once, and a close of the cover is refused.
TEST_F(StandByTest, TheLockCannotBeIconifiedOrClosedAway)
{
    frmStandBy lock(tc.ctx, *main);
    lock.show();
    for (QWidget* w : {lock.cover, static_cast<QWidget*>(&lock)})
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint))
            << w->objectName().toStdString();
    for (QWidget* iconified : {lock.cover, static_cast<QWidget*>(&lock)}) {
        SCOPED_TRACE(iconified->objectName().toStdString());
        iconified->setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !iconified->isMinimized(); }, 1000));
        EXPECT_TRUE(lock.cover->isVisible() && !lock.cover->isMinimized());
        EXPECT_TRUE(lock.isVisible() && !lock.isMinimized());
    }
    lock.cover->close();
    EXPECT_TRUE(lock.cover->isVisible());
}

TEST_F(StandByTest, WhileLockedACoverHidesTheMainWindowAndEveryOpenWindow)
{
    main->setGeometry(test::kScreen);
    test::pickMenu(*main, {"Reports", "Daily Transaction Report All"}); // an open window beside the main one
    QWidget* range = main->reportRange();
    ASSERT_TRUE(range->isVisible());

    bool covered = false;
    tc.modal.then([&](QDialog& d) {
        auto& lock = dynamic_cast<frmStandBy&>(d);
        EXPECT_EQ(lock.size(), QSize(579, 237));
        // An opaque window over both, under the lock screen.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &lock || w == main || w == range || !w->isVisible() || lock.parentWidget() != w)
                continue;
            covered = w->geometry().contains(main->frameGeometry()) && w->geometry().contains(range->frameGeometry()) &&
                      w->geometry().contains(test::kScreen) && w->grab().toImage().pixelColor(5, 5) == Qt::black;
        }
        EXPECT_TRUE(lock.frameGeometry().intersects(main->frameGeometry()));
        shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
        test::click(lock.vkCmdOK);
        return lock.result();
    });
    test::pickMenu(*main, {"Maintenance", "Lock"});
    EXPECT_EQ(tc.modal.shownCount(), 3); // the start's log-in, the lock, the unlock's log-in
    EXPECT_TRUE(covered);
    // Unlocked: nothing covers the windows any more.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != main && w != range)
            EXPECT_FALSE(w->geometry().contains(main->frameGeometry())) << w->objectName().toStdString();
    EXPECT_TRUE(range->isVisible());
}

TEST_F(StandByTest, TheSameEmployeeUnlockingChangesNothing)
{
    const QList<Row> before = loginRows();
    ASSERT_EQ(before.size(), 1);
    const qint64 sequence = tc.ctx.session.loginSequence;
    tc.ctx.session.gConnection->commandTimeout = 30;

    frmStandBy lock(tc.ctx, *main);
    unlock(lock, QStringLiteral("demo"), QStringLiteral("demo"));

    EXPECT_FALSE(lock.isVisible());
    EXPECT_EQ(lock.result(), QDialog::Accepted);
    EXPECT_EQ(tc.modal.titles().size(), 2);
    EXPECT_EQ(tc.ctx.session.gLoginEmployeeCode, QStringLiteral("DEMO"));
    EXPECT_EQ(tc.ctx.session.loginSequence, sequence);
    EXPECT_EQ(main->statusPanelText(), demoName);
    EXPECT_TRUE(main->cmdRegister->isEnabled());
    const QList<Row> after = loginRows();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].remarks, QStringLiteral("LogIn:"));
    EXPECT_TRUE(after[0].open);
    EXPECT_EQ(tc.ctx.session.gConnection, startup->activeUser()->sqlconnection());
    EXPECT_EQ(tc.ctx.session.gConnection->commandTimeout, 120);
    EXPECT_FALSE(startup->ended());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(u'\n').toStdString();
}

TEST_F(StandByTest, AnotherEmployeeTakesTheSessionOverCompletely)
{
    frmStandBy lock(tc.ctx, *main);
    unlock(lock, QStringLiteral("NURSE"), QStringLiteral("nurse"));

    EXPECT_FALSE(lock.isVisible());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(tc.ctx.session.gLoginEmployeeCode, QStringLiteral("NURSE"));
    EXPECT_EQ(startup->activeUser()->EmployeeCode(), QStringLiteral("NURSE"));
    EXPECT_EQ(main->statusPanelText(), startup->activeUser()->EmployeeName());
    EXPECT_NE(main->statusPanelText(), demoName);
    // NURSE's rights, at once.
    EXPECT_FALSE(main->cmdRegister->isEnabled());
    EXPECT_FALSE(main->cmdCash->isEnabled());
    EXPECT_TRUE(main->cmdResultEntry->isEnabled());
    EXPECT_TRUE(main->cmdPostCharge->isEnabled());
    EXPECT_FALSE(shell::isMenuEnabled(main->mnuMaintenance));

    // DEMO's row closed, NURSE's written, and remarks go to NURSE's own row.
    QList<Row> rows = loginRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].employee, QStringLiteral("DEMO"));
    EXPECT_FALSE(rows[0].open);
    EXPECT_EQ(rows[1].employee, QStringLiteral("NURSE"));
    EXPECT_EQ(rows[1].remarks, QStringLiteral("LogIn:"));
    EXPECT_TRUE(rows[1].open);
    shared::clsUserLogs::Update_LogFile(tc.ctx, tc.ctx.session.gLoginEmployeeCode,
                                        QStringLiteral("Open Charge Entry; "));

    // Closing the program logs NURSE out.
    main->close();
    EXPECT_TRUE(startup->ended());
    rows = loginRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].remarks, QStringLiteral("LogIn:"));
    EXPECT_EQ(rows[1].remarks, QStringLiteral("LogIn:Open Charge Entry; Exit program;"));
    EXPECT_FALSE(rows[1].open);
}

TEST_F(StandByTest, AFailedUnlockEndsTheProgramThroughItsShutDown)
{
    frmStandBy lock(tc.ctx, *main);
    lock.show();
    lock.vkCmdOK->click(); // the log-in dialog is cancelled (nothing scripted)

    EXPECT_EQ(tc.modal.titles().size(), 2);
    EXPECT_FALSE(lock.isVisible());
    EXPECT_TRUE(startup->ended());
    const QList<Row> rows = loginRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].employee, QStringLiteral("DEMO"));
    EXPECT_EQ(rows[0].remarks, QStringLiteral("LogIn:Exit program;"));
    EXPECT_FALSE(rows[0].open);
}

TEST_F(StandByTest, AHandOverThatCannotBeWrittenLeavesTheFirstSessionWholeAndTheScreenLocked)
{
    tc.conn().execute(QStringLiteral("CREATE TRIGGER HEMODIALYSIS..trg_login_full BEFORE INSERT ON tbHemo_UserLogin "
                                     "BEGIN SELECT RAISE(ABORT, 'log-in table full'); END"));
    const qint64 sequence = tc.ctx.session.loginSequence;
    frmStandBy lock(tc.ctx, *main);
    unlock(lock, QStringLiteral("NURSE"), QStringLiteral("nurse"));

    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("log-in table full")));
    EXPECT_TRUE(lock.isVisible());
    EXPECT_EQ(tc.ctx.session.gLoginEmployeeCode, QStringLiteral("DEMO"));
    EXPECT_EQ(tc.ctx.session.loginSequence, sequence);
    EXPECT_EQ(main->statusPanelText(), demoName);
    EXPECT_TRUE(main->cmdRegister->isEnabled());
    QList<Row> rows = loginRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].open); // the log-out was rolled back with the failed row

    // DEMO signs in again: the session goes on as it was.
    tc.conn().execute(QStringLiteral("DROP TRIGGER HEMODIALYSIS..trg_login_full"));
    unlock(lock, QStringLiteral("DEMO"), QStringLiteral("demo"));
    EXPECT_FALSE(lock.isVisible());
    EXPECT_EQ(lock.result(), QDialog::Accepted);
    rows = loginRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].open);
    EXPECT_EQ(tc.ctx.session.loginSequence, sequence);
}

} // namespace
