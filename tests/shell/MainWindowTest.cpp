#include "shell/frmMain.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using shell::frmMain;

struct MenuEntry {
    const char* name;
    const char* caption;
    const char* shortcut; // portable text, "" for none
    bool visible;
    bool enabled;
};

// The menu tree as the window is created (before any right is applied).
const MenuEntry kMenus[] = {
    {"mnuFile", "&File", "", true, true},
    {"mnuPatientList", "Patients' List", "", false, true},
    {"mnuCashAssessment", "Assessment", "", false, true},
    {"mnuPostCharge", "Post Charge", "", false, true},
    {"mnuLedger", "Patient's Ledger", "", true, true},
    {"mnuReceivable", "Receivable Entry", "", false, false},
    {"mnuUserSetting", "User Settings", "", true, true},
    {"mnuExit2", "Exit", "", true, true},
    {"mnuRequest", "Re&quest", "", false, true},
    {"mnuAssessment", "&Assessment", "Ctrl+A", true, true},
    {"mnuHemoTransac", "Hemodialysis Transaction", "", true, true},
    {"mnuCash", "Cash Patient", "", true, true},
    {"mnuExit", "E&xit", "Ctrl+X", true, true},
    {"mnuResult", "&Results", "", true, true},
    {"mnuResultEntry", "Result &Entry", "Ctrl+E", true, true},
    {"mnuRandomResult", "Random - &Result Entry", "", false, true},
    {"mnuResultInquiry", "Result Inquiry", "", true, true},
    {"mnuReport", "Re&ports", "", true, true},
    {"mnuA", "Audit Report", "", true, true},
    {"mnuPerItem", "Hemodialysis Monthly Report Per Item", "", true, true},
    {"mnuMisc", "Charges / Misc", "", true, true},
    {"mnuStocks", "Supplies / Medicines", "", true, true},
    {"mnuMonth", "Monthly Report", "", true, true},
    {"mnuComm", "Commission Report", "", true, true},
    {"mnuDaily", "Daily Transaction Report", "", false, false},
    {"mnuReportDailyTrans", "Daily Transaction Report All", "", true, true},
    {"mnuMonthTrans", "Monthly Transaction Report", "", false, false},
    {"mnuReportAdjustment", "Daily Adjustment/Cancellation Report", "", true, true},
    {"mnuCensus", "Census Report", "", true, true},
    {"mnuStockReport", "Hemo Stockcard Transaction Report", "", true, true},
    {"mnuSupplies", "Hemo Supplies", "", true, true},
    {"mnuMedS", "Hemo Medicines", "", true, true},
    {"mnuOnHand", "Hemo On-Hand Stock Report", "", true, true},
    {"mnuHemoPriceList", "Hemodialysis Price List", "", false, false},
    {"mnuMLedger", "Patient's Ledger", "", false, true},
    {"mnuEntries", "&Data Entries", "", false, true},
    {"mnuCF4", "PhilHealth CF4 Entry", "", true, true},
    {"mnuMaintenance", "Maintenance", "", true, true},
    {"mnuBuildPack", "Build Package", "", false, true},
    {"mnuMachine", "Build Machine", "", false, false},
    {"mnuDischargeNotice", "Discharge Notice", "", true, true},
    {"mnuReportStatus", "Assessment Status", "", true, true},
    {"mnuViewResults", "View Results", "", false, true},
    {"mnuChange", "Change Charge Slip", "F1", false, true},
    {"mnuSetup", "HemoDialysis Setup", "", true, true},
    {"mnuUserLogs", "User Logs", "", true, true},
    {"mnuLock", "Lock", "Ctrl+L", true, true},
    {"mnuPrevious", "View Previous Patients", "", true, true},
    {"mnuAbout", "&About", "", false, true},
};

QAction* findAction(frmMain& w, const char* name)
{
    for (QAction* a : w.findChildren<QAction*>(QString::fromLatin1(name)))
        return a;
    return nullptr;
}

TEST(MainWindow, MenuTreeHasEveryItemWithItsState)
{
    test::TestContext tc;
    frmMain w(tc.ctx);
    for (const MenuEntry& e : kMenus) {
        SCOPED_TRACE(e.name);
        QAction* a = findAction(w, e.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(e.shortcut));
        EXPECT_EQ(a->isVisible(), e.visible);
        // A hidden entry is unavailable whatever its own enabled state.
        EXPECT_EQ(a->isEnabled(), e.enabled && e.visible);
    }
    // The four sub-menus of the audit and monthly reports.
    EXPECT_EQ(w.mnuA->actions().size(), 4);
    EXPECT_EQ(w.mnuMonth->actions().size(), 4);
    EXPECT_EQ(w.mnuAuditCash->text(), QStringLiteral("Audit Report Cash"));
    EXPECT_EQ(w.mnuMonthAll->text(), QStringLiteral("Monthly Report All"));
    // The Reports menu ends in a separator.
    EXPECT_TRUE(w.mnuReport->actions().last()->isSeparator());

    // The bar, in order, as the user sees it.
    QStringList shown;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible())
            shown << a->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("&File"), QStringLiteral("&Results"), QStringLiteral("Re&ports"),
                                  QStringLiteral("Maintenance"), QStringLiteral("View Previous Patients")}));
}

TEST(MainWindow, HiddenMenuShortcutsAreUnavailableButVisibleOnesWork)
{
    test::TestContext tc;
    frmMain w(tc.ctx);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QSignalSpy entry(w.mnuResultEntry, &QAction::triggered);
    QSignalSpy assessment(w.mnuAssessment, &QAction::triggered);
    QSignalSpy exitItem(w.mnuExit, &QAction::triggered);
    QSignalSpy change(w.mnuChange, &QAction::triggered);

    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F1);

    EXPECT_EQ(entry.count(), 1);
    EXPECT_EQ(assessment.count(), 0);
    EXPECT_EQ(exitItem.count(), 0);
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(w.isVisible()); // Ctrl+X did not close the window
}

TEST(MainWindow, CommandStripAndPatientStrip)
{
    test::TestContext tc;
    frmMain w(tc.ctx);

    // The buttons, left to right, with their captions and visibility.
    const QList<QToolButton*> buttons = w.Picture1->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    QStringList names, captions;
    for (QToolButton* b : buttons) {
        names << b->objectName();
        captions << b->text();
        EXPECT_EQ(b->font().family(), QStringLiteral("Verdana"));
        EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 8.25);
    }
    EXPECT_EQ(names, (QStringList{"cmdRegister", "cmdPatientList", "cmdCash", "cmdResultEntry", "cmdPostCharge",
                                  "cmdDatasheet", "cmdCSRRequest", "cmdPharmacy"}));
    EXPECT_EQ(captions, (QStringList{"&Register", "&Patient List", "Cash &Assess.", "&Nurse Activity", "Post &Charge",
                                     "&Datasheet", "CSR Request", "Pharmacy "}));
    EXPECT_TRUE(w.cmdDatasheet->isHidden());
    EXPECT_TRUE(w.cmdCSRRequest->isHidden());
    EXPECT_TRUE(w.cmdPharmacy->isHidden());
    EXPECT_FALSE(w.cmdRegister->isHidden());

    // The selected-patient strip.
    EXPECT_TRUE(w.fraPat->isHidden());
    EXPECT_EQ(w.lblSelectedPatient->text(), QStringLiteral("SELECTED PATIENT : "));
    EXPECT_EQ(w.txtPatName->toolTip(), QStringLiteral("Patient Name"));
    EXPECT_EQ(w.txtHospNum->toolTip(), QStringLiteral("Hosptial Num / Patient ID"));
    EXPECT_EQ(w.txtIDNum->toolTip(), QStringLiteral("ID Num / Reg. Num"));
    EXPECT_EQ(w.txtPatInOut->toolTip(), QStringLiteral("In/Out Patient"));
    for (QLineEdit* box : {w.txtPatName, w.txtHospNum, w.txtIDNum, w.txtPatInOut, w.txtBillingDate})
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    for (QLineEdit* box : {w.txtHospNum, w.txtIDNum, w.txtPatInOut})
        EXPECT_EQ(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << box->objectName().toStdString();
    EXPECT_NE(w.txtPatName->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(w.lblStatus->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(w.lblStatus->font().bold());
    EXPECT_EQ(w.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(w.cmdClosePatient->text(), QStringLiteral("Cl&ose Patient"));
    EXPECT_TRUE(w.cmdClosePatient->isHidden());
    EXPECT_TRUE(w.fraHidden->isHidden());
    w.show(); // the name box takes its bold font with the strip's measures
    EXPECT_TRUE(w.txtPatName->font().bold());
    w.hide();

    EXPECT_EQ(w.mdiArea->background().color(), QColor(0x36, 0x59, 0x83));

    // Timers: created disabled; only Timer1 has an interval.
    EXPECT_FALSE(w.tmrNotice->isEnabled());
    EXPECT_FALSE(w.tmrMerlin->isEnabled());
    EXPECT_FALSE(w.Timer1->isEnabled());
    EXPECT_EQ(w.tmrNotice->interval(), 0);
    EXPECT_EQ(w.tmrMerlin->interval(), 0);
    EXPECT_EQ(w.Timer1->interval(), 1000);
    // Enabling a timer without an interval does not make it run.
    w.tmrNotice->setEnabled(true);
    EXPECT_TRUE(w.tmrNotice->isEnabled());
    EXPECT_FALSE(w.tmrNotice->isActive());

    // The controls handed to the working windows are the window's own.
    const shared::MainWindowControls c = w.controls();
    EXPECT_EQ(c.mdiArea, w.mdiArea);
    EXPECT_EQ(c.fraPat, w.fraPat);
    EXPECT_EQ(c.txtHospNum, w.txtHospNum);
    EXPECT_EQ(c.txtIDNum, w.txtIDNum);
    EXPECT_EQ(c.txtPatName, w.txtPatName);
    EXPECT_EQ(c.txtPatInOut, w.txtPatInOut);
    EXPECT_EQ(c.txtBillingDate, w.txtBillingDate);
    EXPECT_EQ(c.lblStatus, w.lblStatus);
    EXPECT_EQ(c.cmdDatasheet, w.cmdDatasheet);
    EXPECT_EQ(c.mnuEntries, w.mnuEntries);
}

TEST(MainWindow, BothExitsCloseTheWindowThroughItsUnload)
{
    test::TestContext tc;
    for (int which = 0; which < 2; ++which) {
        frmMain w(tc.ctx);
        int unloads = 0;
        w.setUnloadHandler([&] { ++unloads; });
        w.show();
        (which == 0 ? w.mnuExit2 : w.mnuExit)->trigger();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(unloads, 1);
        w.close(); // a second close runs no second shut-down
        EXPECT_EQ(unloads, 1);
    }
}

} // namespace

namespace {

// A window of the client area closed: the connection's caches keep only the pages in use.
TEST(MainWindow, ClosingAWindowGivesTheCachesBack)
{
    test::TestContext tc;
    frmMain w(tc.ctx);
    w.show();
    QWidget* page = new QWidget;
    QMdiSubWindow* sub = w.mdiArea->addSubWindow(page);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    QCoreApplication::processEvents();
    tc.database.fillPageCache();
    const int before = tc.database.pageCacheUsed();
    ASSERT_GT(before, 2 * 1024 * 1024);
    sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_LT(tc.database.pageCacheUsed(), before / 10);
}

} // namespace
