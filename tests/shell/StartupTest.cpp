#include "shell/Startup.h"
#include "ShellTestSupport.h"
#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "shell/Announcer.h"
#include "shell/Shell.h"
#include "shell/SingleInstance.h"
#include "shell/frmMain.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using shell::Startup;

const QString kLoginTable = QStringLiteral("HEMODIALYSIS..tbHemo_UserLogin");

// A demo database, a program folder with the character, and the log-in
// dialog answered through the modal hook.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() : tc(true) {}

    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        shelltest::writeCharacter(program.path());
        tc.ctx.local.dataFolder = tc.database.folder();
        tc.ctx.local.programFolder = program.path();
    }

    QString remarksOf(const QString& employee)
    {
        return tc.database
            .scalar(QStringLiteral("select Remarks from HEMODIALYSIS..tbHemo_UserLogin where EmployeeID = ? "
                                   "order by logsequence desc"),
                    {employee})
            .toString();
    }
    QVariant logOutOf(const QString& employee)
    {
        return tc.database.scalar(QStringLiteral("select LogOutDate from HEMODIALYSIS..tbHemo_UserLogin "
                                                 "where EmployeeID = ? order by logsequence desc"),
                                  {employee});
    }

    test::TestContext tc;
    QTemporaryDir program;
};

TEST_F(StartupTest, EndToEndOverTheDemoData)
{
    tc.database.clear(kLoginTable);
    const int patients = tc.conn()
                             .callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadPatientList"),
                                            {QString(), QString(), QString()})
                             .recordCount();
    ASSERT_GT(patients, 0);

    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run()) << tc.messages.texts().join(u'\n').toStdString();
    shell::frmMain& w = *s.mainWindow();

    EXPECT_EQ(w.windowTitle(), QStringLiteral("KELVOR - Hemodialysis. Version: %1.%2.%3")
                                   .arg(HD_VERSION_MAJOR)
                                   .arg(HD_VERSION_MINOR)
                                   .arg(HD_VERSION_PATCH));
    EXPECT_TRUE(w.isMaximized());
    EXPECT_FALSE(s.activeUser()->EmployeeName().isEmpty());
    EXPECT_EQ(w.statusPanelText(), s.activeUser()->EmployeeName());
    EXPECT_EQ(tc.ctx.session.gLoginEmployeeCode, QStringLiteral("DEMO"));
    EXPECT_EQ(tc.ctx.session.gConnection, s.activeUser()->sqlconnection());
    EXPECT_EQ(tc.ctx.session.gConnection->commandTimeout, 120);
    EXPECT_EQ(tc.ctx.station.gStationCode, QStringLiteral("8"));
    EXPECT_EQ(tc.ctx.station.gDepartmentCode, QStringLiteral("KS"));
    EXPECT_EQ(tc.ctx.station.gDeptTitle, QStringLiteral("Visual Kelvor - Kidney Service"));
    EXPECT_EQ(tc.ctx.gFinderDialog, s.finderDialog());
    EXPECT_EQ(s.finderDialog()->connection(), s.activeUser()->sqlconnection());
    ASSERT_NE(s.codeDialog(), nullptr);
    EXPECT_EQ(tc.ctx.gCodeDialog, s.codeDialog());
    EXPECT_EQ(s.codeDialog()->Connection, s.activeUser()->sqlconnection());
    EXPECT_TRUE(s.codeDialog()->SearchMode);
    EXPECT_TRUE(s.codeDialog()->CompanyName.isEmpty());
    // The demo's doctor code settles without the search window.
    const int dialogs = tc.modal.shownCount();
    EXPECT_TRUE(s.codeDialog()->SearchListing(QStringLiteral("D010"), 1));
    EXPECT_EQ(s.codeDialog()->DoctorRecord().LastName, QStringLiteral("VILLAREAL"));
    EXPECT_EQ(tc.modal.shownCount(), dialogs);
    EXPECT_EQ(tc.ctx.unit.gSlipNumberSuffix, tc.ctx.unit.gChargeslipSuffix);
    EXPECT_FALSE(w.mnuMLedger->isEnabled());
    EXPECT_TRUE(w.lblStatus->text().isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(u'\n').toStdString();

    // DEMO holds every right.
    EXPECT_TRUE(w.cmdRegister->isEnabled());
    EXPECT_TRUE(w.cmdPostCharge->isEnabled());
    EXPECT_TRUE(shell::isMenuEnabled(w.mnuReport));

    // The patient list: a maximised child without control box, the whole list shown.
    patients::frmHemoPatients* list = w.patientList();
    ASSERT_NE(list, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(list->lblRecordTotal->text(), QStringLiteral("Out of   %1").arg(patients));
    EXPECT_EQ(list->ListView1->rowCountTotal(), patients);
    EXPECT_NE(w.Agent1(), nullptr);

    // This run's log-in row.
    EXPECT_TRUE(s.loginRowWritten());
    EXPECT_EQ(tc.database.count(kLoginTable), 1);
    EXPECT_EQ(remarksOf(QStringLiteral("DEMO")), QStringLiteral("LogIn:"));
    EXPECT_TRUE(logOutOf(QStringLiteral("DEMO")).isNull());

    // Closing the window closes the row.
    w.close();
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(remarksOf(QStringLiteral("DEMO")), QStringLiteral("LogIn:Exit program;"));
    EXPECT_FALSE(logOutOf(QStringLiteral("DEMO")).isNull());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(u'\n').toStdString();

    // A second shut-down writes nothing more.
    s.shutDown();
    EXPECT_EQ(remarksOf(QStringLiteral("DEMO")), QStringLiteral("LogIn:Exit program;"));
}

TEST_F(StartupTest, FileExitAlsoClosesTheRow)
{
    tc.database.clear(kLoginTable);
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    s.mainWindow()->mnuExit2->trigger();
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(remarksOf(QStringLiteral("DEMO")), QStringLiteral("LogIn:Exit program;"));
    EXPECT_FALSE(logOutOf(QStringLiteral("DEMO")).isNull());
}

TEST_F(StartupTest, RunShellReturnsOnceTheMainWindowIsClosed)
{
    tc.database.clear(kLoginTable);
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<shell::frmMain*>(top);
            if (m && m->isVisible() && m->windowTitle().contains(QStringLiteral("Version")))
                m->close();
        }
    });
    closer.start();
    QTimer guard; // never hang the suite
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(15000);
    EXPECT_EQ(shell::runShell(tc.ctx), 0);
    EXPECT_EQ(remarksOf(QStringLiteral("DEMO")), QStringLiteral("LogIn:Exit program;"));
    EXPECT_FALSE(logOutOf(QStringLiteral("DEMO")).isNull());
}

TEST_F(StartupTest, DatabaseErrorAtShutDownIsReportedAndTheProgramEnds)
{
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    tc.conn().execute(QStringLiteral("drop table HEMODIALYSIS..tbHemo_UserLogin"));
    s.mainWindow()->close();
    EXPECT_TRUE(s.ended());
    EXPECT_FALSE(tc.messages.shown().isEmpty());
}

TEST_F(StartupTest, BackgroundPictureBesideOrAboveTheProgram)
{
    QTemporaryDir root;
    const QString prog = QDir(root.path()).filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(prog));
    shelltest::writeCharacter(prog);
    tc.ctx.local.programFolder = prog;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(QDir(root.path()).filePath(QStringLiteral("background.jpg")), "JPG"));

    {
        shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
        Startup s(tc.ctx);
        ASSERT_TRUE(s.run());
        EXPECT_EQ(s.mainWindow()->backgroundPicture(), QDir(root.path()).filePath(QStringLiteral("background.jpg")));
        s.mainWindow()->close();
    }
    // One beside the program wins.
    ASSERT_TRUE(picture.save(QDir(prog).filePath(QStringLiteral("background.jpg")), "JPG"));
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.mainWindow()->backgroundPicture(), QDir(prog).filePath(QStringLiteral("background.jpg")));
}

TEST_F(StartupTest, FailedLogInEndsWithoutRowOrComponents)
{
    tc.database.clear(kLoginTable);
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("wrong"));
    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.exitCode(), 0);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(s.finderDialog(), nullptr);
    EXPECT_EQ(tc.ctx.gFinderDialog, nullptr);
    EXPECT_EQ(tc.ctx.gCodeDialog, nullptr);
    EXPECT_FALSE(s.loginRowWritten());
    EXPECT_EQ(tc.database.count(kLoginTable), 0);
}

TEST_F(StartupTest, CancelledLogInEndsTheProgram)
{
    tc.database.clear(kLoginTable);
    // No answer queued: the dialog is rejected.
    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(tc.database.count(kLoginTable), 0);
}

TEST_F(StartupTest, MissingCharacterEndsWithoutTouchingAnOlderOpenRow)
{
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("merlin.acs")));
    tc.database.clear(kLoginTable);
    // An earlier run of the same employee that never logged out.
    tc.database.insert(
        kLoginTable,
        {{"logsequence", 7}, {"EmployeeID", QStringLiteral("DEMO")}, {"Remarks", QStringLiteral("LogIn:")}});

    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    EXPECT_NE(s.exitCode(), 0);

    const QString path = QDir(program.path()).filePath(QStringLiteral("merlin.acs"));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Verify ") + path);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::None);
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::Ok);
    EXPECT_TRUE(tc.messages.last().title.isEmpty());

    EXPECT_EQ(tc.database.count(kLoginTable), 1);
    EXPECT_EQ(remarksOf(QStringLiteral("DEMO")), QStringLiteral("LogIn:"));
    EXPECT_TRUE(logOutOf(QStringLiteral("DEMO")).isNull());
}

TEST_F(StartupTest, SecondCopyStopsBeforeTheDatabase)
{
    shell::SingleInstance first(tc.ctx.local.dataFolder);
    ASSERT_TRUE(first.acquire());
    tc.database.clear(kLoginTable);
    tc.conn().trace().setEnabled(true);

    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Program Already Open"));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(s.activeUser(), nullptr);
    EXPECT_EQ(tc.database.count(kLoginTable), 0);
}

TEST_F(StartupTest, DatabaseErrorEndsCleanlyWithCodeOne)
{
    tc.database.clear(kLoginTable);
    tc.conn().execute(QStringLiteral("drop table HEMODIALYSIS..tbHemoUserSetting"));
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.exitCode(), 1);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(tc.database.count(kLoginTable), 0);
}

// Unit settings as start-up reads them.
TEST_F(StartupTest, NoSettingsRowKeepsEverythingEmpty)
{
    tc.database.clear(QStringLiteral("HEMODIALYSIS..tbKidneySettings"));
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    EXPECT_TRUE(tc.ctx.unit.gRevenueID.isEmpty());
    EXPECT_TRUE(tc.ctx.unit.gChargeslipSuffix.isEmpty());
    EXPECT_TRUE(tc.ctx.unit.gSlipNumberSuffix.isEmpty());
    EXPECT_TRUE(tc.ctx.unit.gHemoPackageId.isEmpty());
    EXPECT_FALSE(tc.ctx.unit.gAllowRegisterPatient);
    EXPECT_FALSE(tc.ctx.unit.gIsAllowPostChargePersonalAccount);
    EXPECT_TRUE(s.mainWindow()->mnuAssessment->isEnabled()); // keeps its design state
}

TEST_F(StartupTest, NullSettingsTakeTheirDefaults)
{
    tc.database.clear(QStringLiteral("HEMODIALYSIS..tbKidneySettings"));
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbKidneySettings"), {{"EnableAssessment", 0}});
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    EXPECT_EQ(tc.ctx.unit.gRevenueID, QStringLiteral("HD"));
    EXPECT_EQ(tc.ctx.unit.gChargeslipSuffix, QStringLiteral("K"));
    EXPECT_EQ(tc.ctx.unit.gSlipNumberSuffix, QStringLiteral("K"));
    EXPECT_EQ(tc.ctx.unit.gHemoPackageId, QStringLiteral("0"));
    EXPECT_FALSE(s.mainWindow()->mnuAssessment->isEnabled());
}

TEST(StartupCaption, VersionPartsArePlainDecimals)
{
    const QString caption = Startup::versionCaption();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("KELVOR - Hemodialysis. Version: ")));
    const QStringList parts = caption.mid(caption.indexOf(QStringLiteral(": ")) + 2).split(u'.');
    ASSERT_EQ(parts.size(), 3);
    for (const QString& p : parts)
        EXPECT_TRUE(p == QStringLiteral("0") || !p.startsWith(u'0')) << p.toStdString();
}

} // namespace
