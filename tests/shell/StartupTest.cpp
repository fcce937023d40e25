#include "shell/Startup.h"
#include "ShellTestSupport.h"
#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "core/Version.h"
#include "db/Error.h"
#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "shell/Announcer.h"
#include "shell/Shell.h"
#include "shell/SingleInstance.h"
#include "shell/frmMain.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestDatabase.h"
#include "ui/Messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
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
        tc.database.clear(kLoginTable); // the demo's earlier sessions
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

    EXPECT_EQ(w.windowTitle(), QStringLiteral("KELVOR - Hemodialysis. Version: ") + core::programVersion());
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

// The patient list's window state never reaches the main window's caption.
// The components nothing uses are created with the others; CreateComponent
// makes one by its ProgID, and an unknown ProgID ends the start.
TEST_F(StartupTest, ComponentsByProgIdAndTheUnusedOnes)
{
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run()) << tc.messages.texts().join(u'\n').toStdString();
    EXPECT_NE(s.secondKeyFilter(), nullptr);
    EXPECT_NE(s.statementPrinter(), nullptr);
    EXPECT_NE(s.slipList(), nullptr);
    for (const char* progId : {"InputGuard.KeyFilter", "codefinder.codedialog", "DialysisContext.SessionContext",
                               "AccountStatement.StatementPrinter", "SlipLedger.SlipList", "WardWork.StayList"})
        EXPECT_TRUE(s.CreateComponent(QString::fromLatin1(progId))) << progId;
    EXPECT_TRUE(tc.messages.texts().isEmpty());
    EXPECT_EQ(s.CreateComponent(QStringLiteral("Kelvor.NoSuchPart")), nullptr);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Cannot create object Kelvor.NoSuchPart. Register this DLL."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Notification"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(s.exitCode(), 1);
    EXPECT_TRUE(s.ended());
}

TEST_F(StartupTest, CaptionKeepsItsVersionWhenThePatientListChangesState)
{
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    shell::frmMain& w = *s.mainWindow();
    auto* sub = qobject_cast<QMdiSubWindow*>(w.patientList()->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QString caption = Startup::versionCaption();
    EXPECT_EQ(w.windowTitle(), caption);

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"restore", [&] { sub->showNormal(); }},
        {"maximise", [&] { sub->showMaximized(); }},
        {"minimise", [&] { sub->showMinimized(); }},
        {"restore", [&] { sub->showNormal(); }},
        {"minimise", [&] { sub->showMinimized(); }},
        {"maximise", [&] { sub->showMaximized(); }},
        {"maximise", [&] { sub->showMaximized(); }},
        {"restore", [&] { sub->showNormal(); }},
        {"Patient List", [&] { w.cmdPatientList->click(); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.windowTitle().toStdString(), caption.toStdString()) << name;
    }
    // A caption set later is kept in the same way.
    w.setWindowTitle(QStringLiteral("KELVOR - Hemodialysis"));
    sub->showMaximized();
    EXPECT_EQ(w.windowTitle().toStdString(), "KELVOR - Hemodialysis");
    sub->showNormal();
    EXPECT_EQ(w.windowTitle().toStdString(), "KELVOR - Hemodialysis");
}

// On a 1024 x 768 screen every control of the command strip and the patient
// strip is inside the window; a short window scrolls the filter panel.
TEST_F(StartupTest, MainWindowFitsA1024By768Screen)
{
    tc.ctx.unit.gAllowRegisterPatient = true;
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    shell::frmMain& w = *s.mainWindow();
    patients::frmHemoPatients& list = *w.patientList();
    // The widest strip: a patient picked, the Datasheet button and a status shown.
    list.ListView1->setFocus();
    QTest::keyClick(list.ListView1, Qt::Key_Down);
    ASSERT_FALSE(w.fraPat->isHidden());
    ASSERT_FALSE(w.cmdDatasheet->isHidden());
    w.lblStatus->setText(QStringLiteral("PWD Patient"));

    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    const auto inside = [&w](QWidget* c) {
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        return w.rect().contains(r);
    };
    w.showNormal();
    EXPECT_LE(w.minimumSizeHint().width(), 1024);
    EXPECT_LE(w.minimumSize().width(), 1024);
    w.resize(1024, 768);
    settle();
    ASSERT_EQ(w.width(), 1024);
    QList<QWidget*> controls;
    for (QWidget* c : w.Picture1->findChildren<QWidget*>())
        if (c->isVisibleTo(&w))
            controls.append(c);
    EXPECT_GE(controls.size(), 12);
    for (QWidget* c : controls)
        EXPECT_TRUE(inside(c)) << c->objectName().toStdString();
    EXPECT_GE(w.txtPatName->width(), 200);
    EXPECT_FALSE(w.isPatientStripOneRow());

    w.resize(1440, 900); // a wider screen: the strip in one row
    settle();
    EXPECT_TRUE(w.isPatientStripOneRow());
    for (QWidget* c : controls)
        EXPECT_TRUE(inside(c)) << c->objectName().toStdString();

    // Short: the filter panel scrolls, and Tab brings the buttons into view.
    w.resize(1024, 360);
    settle();
    ASSERT_EQ(w.height(), 360);
    EXPECT_GT(list.leftPanel->verticalScrollBar()->maximum(), 0);
    list.txtSearch[2]->setFocus();
    QTest::keyClick(list.txtSearch[2], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list.vkcmdSearch);
    for (QWidget* b : {static_cast<QWidget*>(list.vkcmdSearch), static_cast<QWidget*>(list.vkCmdClear)}) {
        EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect()) << b->objectName().toStdString();
        EXPECT_TRUE(inside(b)) << b->objectName().toStdString();
    }
}

// The command buttons' pictures, read while the user logs in, are on the buttons once the
// main window shows, hidden buttons' too.
TEST_F(StartupTest, CommandButtonsShowTheirPictures)
{
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run());
    shell::frmMain& w = *s.mainWindow();
    const std::pair<QToolButton*, const char*> pictures[] = {
        {w.cmdRegister, "register"}, {w.cmdPostCharge, "postcharge"}, {w.cmdPharmacy, "pharmacy"}};
    for (const auto& [button, name] : pictures) {
        const QImage expected = QImage(QStringLiteral(":/resources/images/%1.png").arg(QLatin1String(name)))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull()) << name;
        EXPECT_EQ(button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  expected)
            << name;
    }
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
    EXPECT_EQ(s.exitCode(), 1); // given up after a refusal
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
    EXPECT_EQ(s.exitCode(), 0);
    EXPECT_EQ(tc.database.count(kLoginTable), 0);
}

// Cancel after an error is a failed start: the exit code says so.
TEST_F(StartupTest, CancelAfterALogInErrorExitsNonZero)
{
    tc.database.clear(kLoginTable);
    const auto typeThenCancel = [](const QString& access) {
        return [access](QDialog& d) {
            auto& login = dynamic_cast<components::frmLogin&>(d);
            login.txtEmployeeCode->setText(QStringLiteral("DEMO"));
            login.txtAccessCode->setText(access);
            login.cmdOK->click();
            login.cmdCancel->click();
            return d.result();
        };
    };

    { // refused, then Cancel
        tc.modal.then(typeThenCancel(QStringLiteral("wrong")));
        Startup s(tc.ctx);
        EXPECT_FALSE(s.run());
        EXPECT_EQ(s.exitCode(), 1);
        EXPECT_EQ(tc.messages.last().text, QStringLiteral("Invalid employee code or access code."));
    }
    { // the check fails with a database error, then Cancel
        tc.conn().execute(QStringLiteral("drop table PASSWORD..tbPasswordMain"));
        tc.modal.then(typeThenCancel(QStringLiteral("demo")));
        Startup s(tc.ctx);
        EXPECT_FALSE(s.run());
        EXPECT_EQ(s.exitCode(), 1);
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    }
    { // the connection cannot be opened: no dialog at all
        const int shown = tc.modal.shownCount();
        Startup s(tc.ctx, []() -> std::unique_ptr<db::Connection> {
            throw db::Error(QStringLiteral("open the database"), QString(), QStringLiteral("unreachable"));
        });
        EXPECT_FALSE(s.run());
        EXPECT_EQ(s.exitCode(), 1);
        EXPECT_EQ(tc.modal.shownCount(), shown);
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    }
    EXPECT_EQ(tc.database.count(kLoginTable), 0);
}

// The shell's own message boxes: one without a title of its own carries the program's.
TEST_F(StartupTest, AnUntitledBoxOfTheShellCarriesTheProgramsTitle)
{
    QFile::remove(QDir(program.path()).filePath(QStringLiteral("merlin.acs")));
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    ui::Messages* scripted = tc.ctx.messages;
    tc.ctx.messages = nullptr; // the shell puts up the real boxes
    QString title;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&title] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    watcher.start();
    EXPECT_NE(shell::runShell(tc.ctx), 0);
    tc.ctx.messages = scripted;
    EXPECT_EQ(title, QStringLiteral("Hemodialysis"));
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

TEST_F(StartupTest, UnreachableServerEndsWithItsNameAndCodeOne)
{
    // The real ODBC connection attempt: no such driver here, or no server where one is.
    tc.ctx.local.serverConnection =
        QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=127.0.0.1,1;UID=sa;PWD=hunter2xyz;Encrypt=no");
    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.exitCode(), 1);
    EXPECT_EQ(tc.modal.shownCount(), 0); // no log-in dialog without a connection
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("Could not connect to the server 127.0.0.1,1.")))
        << tc.messages.last().text.toStdString();
    EXPECT_FALSE(tc.messages.last().text.contains(QStringLiteral("hunter2xyz")));
    EXPECT_EQ(s.activeUser()->sqlconnection(), nullptr);
}

TEST_F(StartupTest, AFolderNobodyCanUseIsToldBeforeTheLogInWithCodeOne)
{
    const auto file = [](test::TestContext& t, const char* name) {
        return QDir(t.ctx.local.dataFolder).filePath(QString::fromLatin1(name));
    };
    const struct {
        const char* what;
        std::function<QStringList(test::TestContext&)> spoil; // gives what the message must say
    } cases[] = {
        {"a missing file",
         [&](test::TestContext& t) {
             QFile::remove(file(t, "BILLING.sqlite"));
             return QStringList{QDir::toNativeSeparators(file(t, "BILLING.sqlite")), QStringLiteral("is missing")};
         }},
        {"a damaged file",
         [&](test::TestContext& t) {
             QFile f(file(t, "PATIENT_DATA.sqlite"));
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(2048, 'z'));
             return QStringList{QDir::toNativeSeparators(f.fileName()), QStringLiteral("is damaged")};
         }},
        {"no employee",
         [](test::TestContext& t) {
             t.database.clear(QStringLiteral("PASSWORD..tbpasswordmaster"));
             return QStringList{QStringLiteral("The data folder %1 holds no employee")
                                    .arg(QDir::toNativeSeparators(t.ctx.local.dataFolder)),
                                QStringLiteral("--demo")};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestContext t(true);
        t.ctx.local.programFolder = program.path();
        const QStringList says = c.spoil(t);
        Startup s(t.ctx);
        EXPECT_FALSE(s.run());
        EXPECT_EQ(s.exitCode(), 1);
        EXPECT_EQ(t.modal.shownCount(), 0) << "no log-in dialog";
        EXPECT_EQ(s.activeUser(), nullptr);
        ASSERT_EQ(t.messages.shown().size(), 1);
        EXPECT_EQ(t.messages.last().icon, ui::Icon::Critical);
        for (const QString& part : says)
            EXPECT_TRUE(t.messages.last().text.contains(part)) << t.messages.last().text.toStdString();
    }
}

TEST_F(StartupTest, AReadOnlyFolderIsToldBeforeTheLogInWithCodeOne)
{
    test::ReadOnlyFolder readOnly(tc.ctx.local.dataFolder);
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.why().toStdString();
    Startup s(tc.ctx);
    EXPECT_FALSE(s.run());
    EXPECT_EQ(s.exitCode(), 1);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.contains(
        QStringLiteral("The data folder %1 is read-only").arg(QDir::toNativeSeparators(tc.ctx.local.dataFolder))))
        << tc.messages.last().text.toStdString();
}

TEST_F(StartupTest, AFolderWithoutEmployeesOrPatientsIsOfferedTheDemoAndADemoStartFillsIt)
{
    QTemporaryDir root;
    tc.ctx.local.dataFolder = QDir(root.path()).filePath(QStringLiteral("new"));
    {
        Startup s(tc.ctx); // a new folder: created, and nobody to log in
        EXPECT_FALSE(s.run());
        EXPECT_EQ(s.exitCode(), 1);
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("start the program with --demo --data %1")
                                                         .arg(QDir::toNativeSeparators(tc.ctx.local.dataFolder))))
            << tc.messages.last().text.toStdString();
        EXPECT_EQ(tc.modal.shownCount(), 0);
    }
    tc.ctx.local.demo = true;
    shelltest::answerLogin(tc.modal, QStringLiteral("DEMO"), QStringLiteral("demo"));
    Startup s(tc.ctx);
    ASSERT_TRUE(s.run()) << tc.messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(tc.ctx.session.gLoginEmployeeCode, QStringLiteral("DEMO"));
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
