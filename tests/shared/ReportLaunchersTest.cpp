// The date-range launcher's checks and value orders, the census chooser, the
// registered-outpatient lookup and the patient's ledger in its four modes.

#include "components/finder/FinderDialog.h"
#include "shared/ReportTestSupport.h"
#include "shared/clsOutpatientSearch.h"
#include "shared/frmCensus.h"
#include "shared/frmLedger.h"
#include "shared/frmReportRange.h"
#include "shared/reports/ReportFrame.h"
#include "shared/reports/frmReportviewer.h"
#include "support/HostileInputs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records the caption and rendered HTML of the next viewer.
struct ViewerSeen {
    QString caption;
    QString html;
    int printed = -1;
};

void expectViewer(test::ReportContext& tc, ViewerSeen& seen)
{
    tc.modal.then([&seen](QDialog& d) {
        auto& v = dynamic_cast<shared::frmReportviewer&>(d);
        seen.caption = v.windowTitle();
        seen.html = v.CRViewer1->html();
        seen.printed = v.CRViewer1->printCount();
        return 0;
    });
}

// The bare report window on the screen, if one is.
shared::frmReport* shownReportForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<shared::frmReport*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TEST(ReportRange, ValueOrders)
{
    test::ReportContext tc;
    tc.ctx.flow.gStockCardType = QStringLiteral("PH");
    const QString s = QStringLiteral("02/01/2026"), e = QStringLiteral("02/28/2026");
    const QString co = tc.ctx.hospital.gCompany, ad = tc.ctx.hospital.gAddress1;
    auto r = shared::rangeReport(tc.ctx, 1, QStringLiteral("O"), {}, s, e);
    EXPECT_EQ(r.values, (QVariantList{s, e, QStringLiteral("O"), QStringLiteral("DEMO"),
                                      QStringLiteral("HEMODIALYSIS AUDIT REPORT OUTPATIENT"), co, ad}));
    EXPECT_TRUE(shared::rangeReport(tc.ctx, 1, QStringLiteral("D"), {}, s, e).templatePath.isEmpty());
    for (int type : {2, 7}) {
        r = shared::rangeReport(tc.ctx, type, QStringLiteral("C"), {}, s, e);
        EXPECT_EQ(r.templatePath, QStringLiteral("\\Reports\\Monthly_Report_CashPATIENT.rpt"));
        EXPECT_EQ(r.values, (QVariantList{co, ad, QStringLiteral("Hemodialysis Monthly Report"), s, e,
                                          QStringLiteral("K"), QStringLiteral("CASH PATIENT")}));
        r = shared::rangeReport(tc.ctx, type, QStringLiteral("D"), QStringLiteral("10020031"), s, e);
        EXPECT_EQ(r.caption, QStringLiteral("Monthly Report"));
        EXPECT_EQ(r.values, (QVariantList{QStringLiteral("10020031"), s, e, co, ad}));
    }
    const auto four = shared::rangeReport(tc.ctx, 4, {}, {}, s, e);
    const auto six = shared::rangeReport(tc.ctx, 6, {}, {}, s, e);
    EXPECT_EQ(four.templatePath, six.templatePath);
    EXPECT_EQ(four.values, six.values);
    EXPECT_EQ(six.caption, QStringLiteral("Monthly Transaction Report"));
    EXPECT_EQ(shared::rangeReport(tc.ctx, 5, {}, {}, s, e).values,
              (QVariantList{s, e, ad, QStringLiteral("HEMODIALYSIS TRANSACTION REPORT"), QStringLiteral("K")}));
    r = shared::rangeReport(tc.ctx, 8, {}, {}, s, e);
    EXPECT_EQ(r.values, (QVariantList{co, ad, s, e, QStringLiteral("PH")}));
    EXPECT_TRUE(r.groupTree);
    EXPECT_EQ(shared::rangeReport(tc.ctx, 10, {}, {}, s, e).caption, QStringLiteral("Hemodialysis Commission Report"));
    EXPECT_TRUE(shared::rangeReport(tc.ctx, 11, {}, {}, s, e).templatePath.isEmpty());
}

TEST(ReportRange, DateOrderAndView)
{
    test::ReportContext tc;
    shared::frmReportRange range(tc.ctx);
    range.setReportType(1);
    range.WhatReport = QStringLiteral("A");
    range.Form_Load();
    EXPECT_EQ(range.windowTitle(), QStringLiteral("Audit Report"));
    range.dtpStartDate->setDate(QDate(2026, 3, 2));
    range.dtpEndDate->setDate(QDate(2026, 3, 1));
    range.cmdView->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("End date must be greater than start date."));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_TRUE(tc.ctx.report.gRangeStartDate.isEmpty());

    range.dtpStartDate->setDate(QDate(2026, 2, 16));
    range.dtpEndDate->setDate(QDate(2026, 2, 16));
    ViewerSeen seen;
    expectViewer(tc, seen);
    range.cmdView->click();
    EXPECT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(seen.caption, QStringLiteral("Audit Report"));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("For the period 02/16/2026 to 02/16/2026")));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("C1401K")));
    EXPECT_FALSE(seen.html.contains(QStringLiteral("02/17/2026"))) << "nothing of the 17th";

    // A missing template: the message names it, the window stays usable.
    QFile::remove(QDir(tc.ctx.local.programFolder).filePath(QStringLiteral("Reports/KidneyAudit.report")));
    range.cmdView->click();
    ASSERT_EQ(tc.messages.shown().size(), 2);
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("\"KidneyAudit.rpt\" was not found")));
    EXPECT_TRUE(range.cmdView->isEnabled());
}

// The two audits nothing reaches: the daily one in the modal viewer, the
// procedure-based one in a bare window of its own, the report then released.
TEST(ReportRange, DailyAndProcedureAudits)
{
    test::ReportContext tc;
    tc.ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
    shared::frmReportRange range(tc.ctx);
    range.setReportType(1);
    range.Form_Load();
    range.dtpStartDate->setDate(QDate(2026, 2, 16));
    range.dtpEndDate->setDate(QDate(2026, 2, 16));
    ViewerSeen seen;
    expectViewer(tc, seen);
    range.LoadDailyAuditReport();
    EXPECT_EQ(seen.caption, QStringLiteral("Audit Report"));
    for (const char* text :
         {"HEMODIALYSIS AUDIT REPORT", "KELVOR GENERAL HOSPITAL", "02/16/2026", "C1401K", "series K", "GRAND TOTAL"})
        EXPECT_TRUE(seen.html.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(seen.html.contains(QStringLiteral("02/17/2026")));

    tc.conn().trace().setEnabled(true);
    range.LoadProcedureAuditReport();
    const auto calls = tc.conn().trace().matching(QStringLiteral("spKidney_LoadAuditReport"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().values, (QVariantList{QStringLiteral("DEMO"), QDate(2026, 2, 16), QDate(2026, 2, 16)}));
    EXPECT_FALSE(tc.ctx.report.gCurrentReport) << "emptied once shown";
    shared::frmReport* form = shownReportForm();
    ASSERT_TRUE(form) << "shown without waiting";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("AUDIT REPORT"));
    EXPECT_FALSE(form->crvReport->DisplayGroupTree);
    const QString html = form->crvReport->html();
    for (const char* text : {"HEMODIALYSIS AUDIT REPORT", "KELVOR GENERAL HOSPITAL", "C1401K", "Prepared by: DEMO"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(text))) << text;
    form->close();
    EXPECT_EQ(tc.modal.shownCount(), 1);
}

// The older census: no period, every patient not yet discharged, in a bare
// window; the group tree for the first layout only.
TEST(Census, OlderCensusShowsTheCurrentPatientsByLayout)
{
    test::ReportContext tc;
    shared::frmCensus census(tc.ctx);
    for (int option = 0; option < 3; ++option) {
        SCOPED_TRACE(option);
        census.optCensus[option]->setChecked(true);
        census.OlderCensusReport();
        EXPECT_FALSE(tc.ctx.report.gCurrentReport);
        shared::frmReport* form = shownReportForm();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Census Report"));
        EXPECT_EQ(form->crvReport->DisplayGroupTree, option == 0);
        const QString html = form->crvReport->html();
        EXPECT_TRUE(html.contains(QStringLiteral("Patients not yet discharged")));
        EXPECT_TRUE(html.contains(QStringLiteral("DELA CRUZ")));
        EXPECT_FALSE(html.contains(QStringLiteral("REMEDIOS"))) << "the revoked registration is not counted";
        if (option == 1)
            EXPECT_TRUE(html.contains(QStringLiteral("Station:")));
        form->close();
    }
    EXPECT_EQ(tc.modal.shownCount(), 0);
}

TEST(ReportRange, CensusPrintsTheChosenLayout)
{
    test::ReportContext tc;
    shared::frmReportRange range(tc.ctx);
    range.setReportType(9);
    range.Form_Load();
    range.dtpStartDate->setDate(QDate(2026, 2, 1));
    range.dtpEndDate->setDate(QDate(2026, 3, 2));
    ViewerSeen seen;
    tc.modal.then([&](QDialog& d) {
        auto& census = dynamic_cast<shared::frmCensus&>(d);
        EXPECT_EQ(tc.ctx.report.gRangeStartDate, QStringLiteral("02/01/2026"));
        EXPECT_TRUE(census.optCensus[0]->isChecked());
        expectViewer(tc, seen);
        census.cmdView->click();
        return 0;
    });
    tc.ctx.report.printToFile = tc.ctx.local.programFolder + QStringLiteral("/census.pdf");
    range.cmdView->click();
    EXPECT_EQ(seen.caption, QStringLiteral("Report 1"));
    EXPECT_EQ(seen.printed, 1) << "printed at once";
    EXPECT_TRUE(seen.html.contains(QStringLiteral("For the period 02/01/2026 to 03/02/2026")));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST(OutpatientSearch, ExactNumberPickerAndFailure)
{
    test::ReportContext tc;
    shared::clsOutpatientSearch search(tc.ctx);
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("5001B")));
    EXPECT_EQ(tc.modal.shownCount(), 0) << "one visit: no picker";
    EXPECT_EQ(search.LastName(), QStringLiteral("DOMINGO"));
    EXPECT_EQ(search.AdmDate(), QStringLiteral("02/20/2026"));
    EXPECT_EQ(search.AdmTime(), QStringLiteral("01:00PM"));
    EXPECT_EQ(search.DcrDate(), QString());
    EXPECT_EQ(search.CivilStatus(), QStringLiteral("1"));

    // Not a number: the picker opens on the text searched as a current last name.
    tc.modal.then([](QDialog& d) {
        auto& p = dynamic_cast<shared::frmRegisteredOPD&>(d);
        EXPECT_EQ(p.txtSearch->text(), QStringLiteral("CRUZ"));
        EXPECT_FALSE(p.cmdSelect->isEnabled()) << "CRUZ (5010B) is discharged, not current";
        p.chkCurrent->setChecked(false); // searches all registrations
        EXPECT_TRUE(p.cmdSelect->isEnabled());
        EXPECT_EQ(p.grdTable->item(0, 1)->text(), QStringLiteral("5010B"));
        p.cmdSelect->click();
        return p.result();
    });
    ASSERT_TRUE(search.ValidatePatient(QStringLiteral("CRUZ")));
    EXPECT_EQ(search.IDNumber(), QStringLiteral("5010B"));
    EXPECT_EQ(search.DcrDate(), QStringLiteral("02/27/2026"));

    // Closed picker: false, the earlier visit stays.
    EXPECT_FALSE(search.ValidatePatient(QStringLiteral("NOBODY")));
    EXPECT_EQ(search.IDNumber(), QStringLiteral("5010B"));
}

namespace {

class LedgerTest : public ::testing::Test {
protected:
    LedgerTest()
    {
        QString server;
        finder.InitConnection(server, &tc.conn());
        tc.ctx.gFinderDialog = &finder;
        main.txtPatInOut = &inOut;
    }
    // A ledger opened on the selected patient (in/out type and admission number).
    std::unique_ptr<shared::frmLedger> open(const char* type, const char* idNum)
    {
        inOut.setText(QString::fromLatin1(type));
        tc.ctx.patient.gSelectedIdNum = QString::fromLatin1(idNum);
        auto ledger = std::make_unique<shared::frmLedger>(tc.ctx, main, search);
        ledger->Form_Load();
        return ledger;
    }

    test::ReportContext tc;
    components::FinderDialog finder;
    QLineEdit inOut;
    shared::MainWindowControls main;
    shared::clsOutpatientSearch search{tc.ctx};
};

} // namespace

TEST_F(LedgerTest, OpensOnTheSelectedPatientAndPrintsTheStatement)
{
    auto ledgerWindow = open("O", "5001B");
    shared::frmLedger& ledger = *ledgerWindow;
    EXPECT_EQ(ledger.cmbPatientCode->currentText(), QStringLiteral("Inpatient"));
    EXPECT_EQ(ledger.txtLastName->text(), QStringLiteral("DOMINGO"));
    EXPECT_EQ(tc.ctx.report.gLedgerAdmTime, QStringLiteral("01:00PM"));
    EXPECT_TRUE(tc.ctx.report.gLedgerDcrTime.isEmpty());
    ASSERT_TRUE(ledger.cmdView->isEnabled());
    ViewerSeen seen;
    expectViewer(tc, seen);
    ledger.cmdView->click();
    EXPECT_EQ(seen.caption, QStringLiteral("Patient Ledger"));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("STATEMENT OF ACCOUNT (BY DEPARTMENT)")));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("DOMINGO, CORAZON SALVADOR")));
    EXPECT_EQ(ledger.result(), QDialog::Accepted) << "closes after View";
}

TEST_F(LedgerTest, CompleteLedgerOfAnInpatient)
{
    auto ledgerWindow = open("I", "260140");
    shared::frmLedger& ledger = *ledgerWindow;
    ASSERT_EQ(ledger.txtHospNum->text(), QStringLiteral("10020031"));
    ledger.optMode[1]->click();
    ViewerSeen seen;
    expectViewer(tc, seen);
    ledger.cmdView->click();
    EXPECT_TRUE(seen.html.contains(QStringLiteral("COMPLETE DETAILED STATEMENT OF ACCOUNT")));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("HOSPITAL BILL")));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("DR. JOSE P. RIZAL")));
}

TEST_F(LedgerTest, HemoLedgerAndCertificateHandOverToTheRangeLauncher)
{
    {
        auto ledgerWindow = open("O", "5001B");
        shared::frmLedger& ledger = *ledgerWindow;
        ledger.optMode[2]->click();
        tc.modal.then([](QDialog& d) {
            auto& r = dynamic_cast<shared::frmReportRange&>(d);
            EXPECT_EQ(r.windowTitle(), QStringLiteral("Hemo Patient Ledger"));
            EXPECT_EQ(r.WhatReport, QStringLiteral("D"));
            EXPECT_EQ(r.WhatIDnum, QStringLiteral("10020333"));
            return 0;
        });
        ledger.cmdView->click();
        EXPECT_EQ(tc.modal.shownCount(), 1);
    }
    auto ledgerWindow = open("O", "5001B");
    shared::frmLedger& ledger = *ledgerWindow;
    ledger.optMode[3]->click();
    EXPECT_EQ(ledger.txtNotes->toPlainText(), QStringLiteral("PATIENT IS ON MAINTENANCE HEMODIALYSIS TWICE A WEEK."));
    ledger.txtNotes->setPlainText(QStringLiteral("TYPED, THEN LOST"));
    ledger.optMode[0]->click();
    ledger.optMode[3]->click();
    EXPECT_EQ(ledger.txtNotes->toPlainText(), QStringLiteral("PATIENT IS ON MAINTENANCE HEMODIALYSIS TWICE A WEEK."));
    ledger.txtNotes->setPlainText(QStringLiteral("O'BRIEN'S NOTE"));
    tc.modal.then([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hemo Patient Certificate"));
        return 0; // cancelled: the ledger closes all the same
    });
    ledger.cmdView->click();
    EXPECT_EQ(
        tc.database.scalar(QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = ?"),
                           {QStringLiteral("10020333")}),
        QVariant(QStringLiteral("O'BRIEN'S NOTE")));
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoCertificate")), 1);
    EXPECT_EQ(ledger.result(), QDialog::Accepted);
}

TEST_F(LedgerTest, ViewNeedsAValidatedPatient)
{
    auto ledgerWindow = open("I", "999999");
    shared::frmLedger& ledger = *ledgerWindow;
    EXPECT_FALSE(ledger.cmdView->isEnabled());
    ledger.optMode[3]->click();
    EXPECT_FALSE(ledger.cmdView->isEnabled()) << "choosing a mode does not enable View";
    ledger.txtIDNum->setText(QStringLiteral("260143"));
    QTest::keyClick(ledger.txtIDNum, Qt::Key_Return);
    EXPECT_TRUE(ledger.cmdView->isEnabled());
    EXPECT_EQ(ledger.txtLastName->text(), QStringLiteral("SANTOS"));
    ledger.txtIDNum->setText(QStringLiteral("000000"));
    QTest::keyClick(ledger.txtIDNum, Qt::Key_Return);
    EXPECT_FALSE(ledger.cmdView->isEnabled());
    EXPECT_EQ(ledger.txtLastName->text(), QStringLiteral("SANTOS")) << "the boxes keep what they showed";
}

TEST_F(LedgerTest, HostileInputs)
{
    auto ledgerWindow = open("O", "5001B");
    shared::frmLedger& ledger = *ledgerWindow;
    const int certificates = tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoCertificate"));
    tc.conn().trace().setEnabled(true);
    for (const QString& text : test::hostileInputs()) {
        SCOPED_TRACE(text.left(40).toStdString());
        // Looked up as typed, as in-patient and as out-patient; nothing found, nothing said.
        for (int code : {0, 1}) {
            ledger.cmbPatientCode->setCurrentIndex(code);
            ledger.txtIDNum->setText(text);
            tc.conn().trace().clear();
            QTest::keyClick(ledger.txtIDNum, Qt::Key_Return);
            EXPECT_TRUE(tc.messages.shown().isEmpty());
            if (code == 1 && !text.trimmed().isEmpty()) {
                const auto calls = tc.conn().trace().matching(QStringLiteral("spGlobal_RegisteredOPD"));
                ASSERT_FALSE(calls.isEmpty());
                EXPECT_EQ(calls.first().values.value(2).toString(), text) << "sent unchanged";
            }
        }
        EXPECT_EQ(ledger.txtLastName->text(), QStringLiteral("DOMINGO")) << "the boxes keep the patient";
        // A date field refuses the text with a message naming it.
        try {
            shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\CensusAll.rpt")), {text});
            EXPECT_TRUE(shared::reports::readReportDate(text).isValid());
        } catch (const shared::reports::ReportError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("\"StartDate\"")));
        }
    }
    // Notes are stored as typed (trimmed) and read back unchanged.
    for (const QString& text : test::hostileInputs()) {
        tc.conn().callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("sp_Hemo_PatientCertificate"),
                                {QStringLiteral("10020333"), text.trimmed()});
        ledger.txtHospNum->setText(QStringLiteral("10020333"));
        ledger.optMode[3]->click();
        EXPECT_EQ(ledger.txtNotes->toPlainText(), text.trimmed());
    }
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoCertificate")), certificates);
}
