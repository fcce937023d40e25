#include "ShellTestSupport.h"
#include "patients/frmDischargeNotice.h"
#include "shell/Announcer.h"
#include "shell/frmMain.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using shell::frmMain;

// A main window with the character loaded and a notice count the test sets.
class DischargeNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        shelltest::writeCharacter(folder.path());
        QString why;
        auto agent = shell::Announcer::load(QDir(folder.path()).filePath(QStringLiteral("merlin.acs")), &why);
        ASSERT_TRUE(agent) << why.toStdString();
        tc.conn().registerProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spkidney_LoadDischargeNoticeCount"),
                                    [this](db::EmbeddedConnection&, const QList<db::ProcArg>& args) {
                                        ++calls;
                                        EXPECT_TRUE(args.isEmpty());
                                        return db::Recordset({QStringLiteral("recCount")}, {{QVariant(notices)}});
                                    });
        w = std::make_unique<frmMain>(tc.ctx);
        w->setAnnouncer(std::move(agent));
    }

    shell::Announcer& agent() { return *w->Agent1(); }

    QTemporaryDir folder;
    test::TestContext tc;
    std::unique_ptr<frmMain> w;
    int notices = 0;
    int calls = 0;
};

TEST_F(DischargeNotices, TheCharacterStandsOverTheMainWindowOnlySoThatDialogsCoverIt)
{
    w->setGeometry(test::kScreen);
    w->show();
    notices = 1;
    w->CountDischargeNotices();
    agent().flush();
    ASSERT_TRUE(agent().isVisible());
    EXPECT_TRUE(agent().isWindow());
    EXPECT_FALSE(agent().windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(agent().windowHandle());
    EXPECT_EQ(agent().windowHandle()->transientParent(), w->windowHandle());
    // A dialog opened afterwards stands over the main window as the character does, and above it.
    QDialog dialog(w.get());
    dialog.show();
    EXPECT_EQ(dialog.windowHandle()->transientParent(), agent().windowHandle()->transientParent());
}

TEST_F(DischargeNotices, NoNoticeHidesTheCharacterAndSaysNothing)
{
    agent().Show();
    agent().flush();
    notices = 0;
    w->CountDischargeNotices();
    agent().flush();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(agent().isCharacterVisible());
    EXPECT_TRUE(agent().lastSpoken().isEmpty());
    EXPECT_TRUE(w->tmrNotice->isEnabled());
    EXPECT_FALSE(w->tmrMerlin->isEnabled());
}

TEST_F(DischargeNotices, OpenNoticesAreAnnouncedAt650By450)
{
    notices = 2;
    w->CountDischargeNotices();
    agent().flush();
    EXPECT_TRUE(agent().isCharacterVisible());
    EXPECT_EQ(agent().position(), QPoint(650, 450));
    EXPECT_EQ(agent().lastSpoken(), QStringLiteral("You have discharge notice."));
    EXPECT_EQ(agent().currentAnimation(), QStringLiteral("idle1_1"));
    EXPECT_FALSE(agent().isBalloonVisible());
    EXPECT_TRUE(w->tmrNotice->isEnabled());
    EXPECT_TRUE(w->tmrMerlin->isEnabled());
    // Neither timer has an interval, so neither runs by itself.
    EXPECT_FALSE(w->tmrNotice->isActive());
    EXPECT_FALSE(w->tmrMerlin->isActive());

    // The next count without notices hides the character again.
    notices = 0;
    w->CountDischargeNotices();
    agent().flush();
    EXPECT_FALSE(agent().isCharacterVisible());
}

TEST_F(DischargeNotices, MenuItemAndDoubleClickOnTheCharacterCountAgain)
{
    notices = 1;
    w->mnuDischargeNotice->trigger();
    agent().flush();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(agent().isCharacterVisible());

    Q_EMIT agent().doubleClicked(QStringLiteral("merlin"));
    EXPECT_EQ(calls, 2);
    Q_EMIT agent().doubleClicked(QStringLiteral("someone else"));
    EXPECT_EQ(calls, 2);
}

TEST_F(DischargeNotices, MenuItemHandsTheSelectedNoticeToTheClearanceWindow)
{
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbKidneyDischargeNotice"),
                       {{QStringLiteral("IdNum"), QStringLiteral("7001B")},
                        {QStringLiteral("HospNum"), QStringLiteral("10090001")},
                        {QStringLiteral("PatientName"), QStringLiteral("ROXAS ,ANA")},
                        {QStringLiteral("RecordStatus"), QStringLiteral("S")}});
    QString shownAdmission;
    bool timersOffWhileListed = false;
    tc.modal.then([&](QDialog& d) {
        auto& list = dynamic_cast<patients::frmDischargeNotice&>(d);
        timersOffWhileListed = !w->tmrNotice->isEnabled() && !w->tmrMerlin->isEnabled();
        list.lvwRequest->setCurrentItem(list.lvwRequest->topLevelItem(0));
        list.cmdSelect_Click();
        return d.result();
    });
    tc.modal.then([&](QDialog& d) {
        shownAdmission = dynamic_cast<patients::frmClearPatient&>(d).txtAdmNo->text();
        return int(QDialog::Rejected);
    });
    notices = 1;
    w->mnuDischargeNotice->trigger();
    EXPECT_EQ(tc.modal.titles(), (QStringList{QStringLiteral("Discharge Notice"), QStringLiteral("Clear Patient")}));
    EXPECT_TRUE(timersOffWhileListed);
    EXPECT_EQ(shownAdmission, QStringLiteral("7001B"));
    EXPECT_EQ(calls, 1); // counted again afterwards
    EXPECT_TRUE(w->tmrNotice->isEnabled());
}

TEST_F(DischargeNotices, DatabaseErrorOnTheTimerIsReportedAndTheWindowStays)
{
    tc.conn().registerProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spkidney_LoadDischargeNoticeCount"),
                                [](db::EmbeddedConnection& c, const QList<db::ProcArg>&) {
                                    return c.query(QStringLiteral("select recCount from HEMODIALYSIS..tbNoSuchTable"));
                                });
    QMetaObject::invokeMethod(w->tmrNotice, "timeout", Qt::DirectConnection);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(w->tmrNotice->isEnabled()); // the count can run again
}

} // namespace
