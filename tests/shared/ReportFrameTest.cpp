// The report frame's loaders (location rewrite, log-on, title, date
// conversion, value-list length), a missing template, and the viewer window.

#include "shared/reports/ReportFrame.h"
#include "shared/ReportTestSupport.h"
#include "shared/reports/PdfPages.h"
#include "shared/reports/ReportExport.h"
#include "shared/reports/frmReportviewer.h"
#include "support/UserHands.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPdfView>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using shared::reports::FieldType;
using shared::reports::ReportError;

const char* kProbe = R"(# a template of the tests
[parameters]
Day: date
Label: text
When: datetime
Count: number
Extra: text

[tables]
Master = PATIENT_DATA.dbo.tbMaster
Bill = Reports.dbo.tbBillExamListing

[query people]
SELECT LastName AS LastName FROM {Master} WHERE HospNum = '10020031' AND :Label = :Label

[layout]
<p>{{ReportTitle}}|{{Day}}|{{Label}}|{{When}}|{{Count}}|{{#people}}{{LastName}}{{/people}}</p>
)";

class ReportFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::writeTemplate(tc.ctx.local.programFolder, QStringLiteral("Probe.report"), QString::fromLatin1(kProbe));
    }
    QString path() { return shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\PROBE.rpt")); }
    shared::reports::Report& current() { return *tc.ctx.report.gCurrentReport; }

    test::ReportContext tc;
};

} // namespace

TEST_F(ReportFrameTest, LoadersRewriteLocationsSetTitlesAndConvertDates)
{
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020031");
    struct Case {
        const char* loader;
        const char* masterLocation;
        const char* billLocation;
        const char* logOnDatabase;
        const char* title;
        bool converts;
    };
    const QList<Case> cases = {
        {"LoadReport", "PATIENT_DATA.dbo.tbMaster", "Reports.dbo.tbBillExamListing", "HEMODIALYSIS", "", true},
        {"LoadHemoReport", "hemodialysis.dbo.tbMaster", "hemodialysis.dbo.tbBillExamListing", "HEMODIALYSIS", "", true},
        {"LoadBillingReport", "PATIENT_DATA.dbo.tbMaster", "Reports.dbo.tbBillExamListing", "Billing", "", false},
        {"LoadReportForDatabase", "PATIENT_DATA.dbo.tbMaster", "Reports.dbo.tbBillExamListing", "BILLING",
         "KELVOR GENERAL HOSPITAL", true},
        {"LoadReportsDbReport", "Reports.dbo.tbMaster", "Reports.dbo.tbBillExamListing", "Reports", "10020031", false},
    };
    const QVariantList values = {QStringLiteral("03/01/2021"), QStringLiteral("03/01/2021"),
                                 QStringLiteral("03/01/2021 02:05:00 PM"), 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loader);
        const QString loader = QString::fromLatin1(c.loader);
        if (loader == u"LoadReport")
            shared::LoadReport(tc.ctx, path(), values);
        else if (loader == u"LoadHemoReport")
            shared::LoadHemoReport(tc.ctx, path(), values);
        else if (loader == u"LoadBillingReport")
            shared::LoadBillingReport(tc.ctx, path(), values);
        else if (loader == u"LoadReportForDatabase")
            shared::LoadReportForDatabase(tc.ctx, path(), QStringLiteral("BILLING"), values);
        else
            shared::LoadReportsDbReport(tc.ctx, path(), values);
        auto& r = current();
        EXPECT_EQ(r.Tables[0].Location, QString::fromLatin1(c.masterLocation));
        EXPECT_EQ(r.Tables[1].Location, QString::fromLatin1(c.billLocation));
        EXPECT_EQ(r.Tables[0].logOn.database, QString::fromLatin1(c.logOnDatabase));
        EXPECT_TRUE(r.Tables[0].loggedOn);
        EXPECT_EQ(r.ReportTitle, QString::fromLatin1(c.title));
        if (c.converts) {
            EXPECT_EQ(r.ParameterFields[0].value, QVariant(QDate(2021, 3, 1)));
            EXPECT_EQ(r.ParameterFields[2].value, QVariant(QDateTime(QDate(2021, 3, 1), QTime(14, 5))));
        } else {
            EXPECT_EQ(r.ParameterFields[0].value, QVariant(QStringLiteral("03/01/2021"))) << "as passed";
        }
        EXPECT_EQ(r.ParameterFields[1].value, QVariant(QStringLiteral("03/01/2021"))) << "a text field keeps the text";
        EXPECT_EQ(r.ParameterFields[3].value, QVariant(7));
        EXPECT_FALSE(r.ParameterFields[4].hasValue) << "beyond the list";
    }
}

TEST_F(ReportFrameTest, ValueListLength)
{
    shared::LoadReport(tc.ctx, path(), {});
    for (const auto& f : current().ParameterFields)
        EXPECT_FALSE(f.hasValue);
    EXPECT_TRUE(current().Tables[0].loggedOn) << "logged on as usual";

    shared::LoadReport(tc.ctx, path(),
                       {QStringLiteral("03/01/2021"), QStringLiteral("x"), QStringLiteral("03/02/2021")});
    EXPECT_TRUE(current().ParameterFields[2].hasValue);
    EXPECT_FALSE(current().ParameterFields[3].hasValue);

    shared::LoadReport(tc.ctx, path(),
                       {QStringLiteral("03/01/2021"), QStringLiteral("x"), QStringLiteral("03/02/2021"), 1,
                        QStringLiteral("e"), QStringLiteral("ignored"), QStringLiteral("ignored too")});
    EXPECT_EQ(current().ParameterFields[4].value, QVariant(QStringLiteral("e")));
    const QString html = current().renderHtml(tc.conn());
    EXPECT_TRUE(html.contains(QStringLiteral("|03/01/2021|x|03/02/2021 12:00 AM|1|DELA CRUZ")));
}

TEST_F(ReportFrameTest, FailuresNameTheTemplateOrTheField)
{
    try {
        shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\NoSuchReport.rpt")), {});
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("\"NoSuchReport.rpt\" was not found")));
    }
    for (const char* bad : {"", "13/01/2021", "2021-03-01", "03/01/21 x"}) {
        try {
            shared::LoadReport(tc.ctx, path(), {QString::fromLatin1(bad)});
            FAIL() << "no error for " << bad;
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("date field \"Day\" of the report \"Probe\"")));
        }
    }
    // A second load replaces the first; a subreport that is not there fails.
    shared::LoadReport(tc.ctx, path(), {});
    auto first = tc.ctx.report.gCurrentReport;
    shared::LoadReport(tc.ctx, path(), {});
    EXPECT_NE(first, tc.ctx.report.gCurrentReport);
    EXPECT_THROW(shared::LoadBillingSubreport(tc.ctx, QStringLiteral("HospitalBill"), {}), ReportError);
}

TEST(ReportFrame, LocationRewrite)
{
    EXPECT_EQ(shared::RewriteLocation(QStringLiteral("PATIENT_DATA.dbo.tbMaster"), QStringLiteral("hemodialysis")),
              QStringLiteral("hemodialysis.dbo.tbMaster"));
    EXPECT_EQ(shared::RewriteLocation(QStringLiteral("Reports.dbo.tbBillExamListing"), QStringLiteral("billing")),
              QStringLiteral("billing.dbo.tbBillExamListing"));
    EXPECT_EQ(shared::RewriteLocation(QStringLiteral("tbMaster"), QStringLiteral("STATION")),
              QStringLiteral("STATION.dbo.tbMaster"));
    // A location that is not a table name never reaches the SQL.
    shared::reports::ReportTable t{QStringLiteral("T"), QStringLiteral("HEMODIALYSIS.dbo.x; DROP TABLE y"), {}, true};
    EXPECT_THROW(t.sqlName(QStringLiteral("R")), ReportError);
}

TEST_F(ReportFrameTest, ViewerShowsPrintsExportsAndReleases)
{
    QTemporaryDir out;
    tc.ctx.report.printToFile = out.filePath(QStringLiteral("printed.pdf"));
    shared::LoadReport(tc.ctx, path(), {QStringLiteral("03/01/2021"), QStringLiteral("x")});
    bool checked = false;
    tc.modal.then([&](QDialog& d) {
        auto& v = dynamic_cast<shared::frmReportviewer&>(d);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Probe Caption"));
        auto* pane = v.CRViewer1;
        EXPECT_GE(pane->pageCount(), 1) << "the pages are shown";
        EXPECT_EQ(pane->printCount(), 0);
        EXPECT_TRUE(pane->DisplayGroupTree);
        EXPECT_FALSE(pane->tvwGroupTree->isVisibleTo(&v)) << "the probe has no group headings";
        EXPECT_TRUE(test::pdfText(pane->pdf()).contains(QStringLiteral("DELA CRUZ")));
        EXPECT_FALSE(pane->pctMore->isVisibleTo(&v));
        pane->cmdMore->click();
        EXPECT_TRUE(pane->pctMore->isVisibleTo(&v));
        pane->cmdMore->click();
        EXPECT_FALSE(pane->pctMore->isVisibleTo(&v));
        // The print picture prints through the print dialog.
        tc.modal.then([](QDialog&) { return int(QDialog::Accepted); });
        pane->imgPrint->click();
        EXPECT_EQ(pane->printCount(), 1);
        EXPECT_TRUE(QFile::exists(tc.ctx.report.printToFile));
        EXPECT_TRUE(pane->exportExcel(out.filePath(QStringLiteral("r.xlsx"))));
        EXPECT_TRUE(pane->exportRtf(out.filePath(QStringLiteral("r.rtf"))));
        EXPECT_TRUE(pane->exportPdf(out.filePath(QStringLiteral("r.pdf"))));
        EXPECT_FALSE(pane->exportPdf(out.filePath(QStringLiteral("missing/folder/r.pdf"))));
        pane->imgExcel->click(); // the save dialog cancelled: nothing written, nothing said
        checked = true;
        return 0;
    });
    shared::ShowReportViewer(tc.ctx, true, QStringLiteral("Probe Caption"), false);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(tc.ctx.report.gCurrentReport) << "released on closing";
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    QFile rtf(out.filePath(QStringLiteral("r.rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().contains("DELA CRUZ"));
    EXPECT_GT(QFileInfo(out.filePath(QStringLiteral("r.xlsx"))).size(), 1000);

    // DirectPrint prints at once; the window still has to be closed.
    QFile::remove(tc.ctx.report.printToFile);
    shared::LoadReport(tc.ctx, path(), {});
    tc.modal.then([&](QDialog& d) {
        auto& v = dynamic_cast<shared::frmReportviewer&>(d);
        EXPECT_EQ(v.CRViewer1->printCount(), 1);
        EXPECT_EQ(v.CRViewer1->pageCount(), 0) << "no view is requested";
        return 0;
    });
    shared::ShowReportViewer(tc.ctx, false, QStringLiteral("Direct"), true);
    EXPECT_TRUE(QFile::exists(tc.ctx.report.printToFile));
    EXPECT_FALSE(tc.ctx.report.gCurrentReport);
}

TEST(ReportViewer, PageNavigationAndZoom)
{
    test::ReportContext tc;
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\DailyTransactionReport.rpt")),
                       {QStringLiteral("02/16/2026"), QStringLiteral("03/02/2026"), QStringLiteral("K"),
                        tc.ctx.hospital.gAddress1, tc.ctx.hospital.gCompany,
                        QStringLiteral("HEMODIALYSIS TRANSACTION REPORT")});
    tc.modal.then([](QDialog& d) {
        auto* pane = dynamic_cast<shared::frmReportviewer&>(d).CRViewer1;
        const int pages = pane->pageCount();
        EXPECT_GT(pages, 2);
        EXPECT_EQ(pane->lblPages->text(), QStringLiteral("of %1").arg(pages));
        auto* view = qobject_cast<QPdfView*>(pane->view);
        EXPECT_TRUE(view) << "the pages are shown by the page view";
        if (!view)
            return 0;
        EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::FitToWidth) << "zoom level 1: the page width";
        pane->cmdNext->click();
        EXPECT_EQ(pane->spnPage->value(), 2);
        pane->cmdLast->click();
        EXPECT_EQ(pane->spnPage->value(), pages);
        pane->cmdNext->click();
        EXPECT_EQ(pane->spnPage->value(), pages) << "stays on the last page";
        pane->cmdFirst->click();
        EXPECT_EQ(pane->spnPage->value(), 1);
        pane->cmbZoom->setCurrentText(QStringLiteral("150%"));
        EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::Custom);
        EXPECT_DOUBLE_EQ(view->zoomFactor(), 1.5);
        // The group tree lists the days with their pages.
        EXPECT_TRUE(pane->tvwGroupTree->isVisibleTo(&d));
        EXPECT_GT(pane->tvwGroupTree->topLevelItemCount(), 10);
        if (pane->tvwGroupTree->topLevelItemCount() == 0)
            return 0;
        QTreeWidgetItem* last = pane->tvwGroupTree->topLevelItem(pane->tvwGroupTree->topLevelItemCount() - 1);
        EXPECT_TRUE(last->text(0).contains(QStringLiteral("03/02/2026")));
        emit pane->tvwGroupTree->itemClicked(last, 0);
        EXPECT_EQ(pane->spnPage->value(), last->data(0, Qt::UserRole).toInt());
        EXPECT_GT(pane->spnPage->value(), 1);
        return 0;
    });
    shared::ShowReportViewer(tc.ctx, true, QStringLiteral("Daily Transaction Report"), false);
    EXPECT_EQ(tc.modal.shownCount(), 1);
}

// The viewer closed: the connection's caches keep only the pages in use.
// The page view comes from a module beside the program: a folder without it, or with a file
// of its name that is no library, gives no view and says why; the build's module gives one.
TEST(ReportViewer, ThePageViewModuleIsFoundOrSaysWhy)
{
    QTemporaryDir empty, junk;
    QFile bogus(QDir(junk.path()).filePath(QStringLiteral("libhd_pdfpages.so")));
    ASSERT_TRUE(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a library");
    bogus.close();
    QString why;
    EXPECT_EQ(shared::reports::findPdfPages({empty.path()}, &why), nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("libhd_pdfpages.so is not in the program's folder"))) << why.toStdString();
    why.clear();
    EXPECT_EQ(shared::reports::findPdfPages({junk.path(), empty.path()}, &why), nullptr)
        << "the first folder holding it is the one used";
    EXPECT_FALSE(why.isEmpty());

    QWidget parent;
    const std::unique_ptr<shared::reports::PdfPages> pages = shared::reports::makePdfPages(&parent, &why);
    ASSERT_TRUE(pages) << why.toStdString();
    EXPECT_TRUE(qobject_cast<QPdfView*>(pages->widget()));
    EXPECT_EQ(pages->widget()->parentWidget(), &parent);
    pages->show(QByteArray("not a PDF"));
    EXPECT_EQ(pages->pageCount(), 0) << "what is no PDF shows no page";
    pages->show(QByteArray());
    EXPECT_EQ(pages->pageCount(), 0);
}

TEST(ReportViewer, ClosingGivesTheCachesBack)
{
    test::ReportContext tc;
    tc.database.fillPageCache();
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\DailyTransactionReport.rpt")),
                       {QStringLiteral("03/02/2026"), QStringLiteral("03/02/2026"), QStringLiteral("K"),
                        tc.ctx.hospital.gAddress1, tc.ctx.hospital.gCompany,
                        QStringLiteral("HEMODIALYSIS TRANSACTION REPORT")});
    int whileShown = 0;
    tc.modal.then([&](QDialog&) {
        whileShown = tc.database.pageCacheUsed();
        return 0;
    });
    shared::ShowReportViewer(tc.ctx, false, QStringLiteral("Daily Transaction Report"), false);
    ASSERT_GT(whileShown, 2 * 1024 * 1024);
    EXPECT_LT(tc.database.pageCacheUsed(), whileShown / 10);
}

TEST(ReportViewer, BareViewerReleasesTheReportOnClosing)
{
    test::ReportContext tc;
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\CensusAll.rpt")),
                       {QStringLiteral("02/01/2026"), QStringLiteral("03/02/2026")});
    auto* form = new shared::frmReport(tc.ctx);
    form->setWindowTitle(QStringLiteral("Census Report"));
    form->crvReport->setReportSource(*tc.ctx.report.gCurrentReport);
    form->crvReport->ViewReport();
    form->show();
    EXPECT_GE(form->crvReport->pageCount(), 1);
    form->close(); // deletes itself
    EXPECT_FALSE(tc.ctx.report.gCurrentReport);
}

TEST_F(ReportFrameTest, PrintoutsThatPrepareTheirOwnReport)
{
    QTemporaryDir out;
    tc.ctx.report.printToFile = qEnvironmentVariableIsSet("HD_REPORT_OUT") ? QStringLiteral("/tmp/slip.pdf")
                                                                           : out.filePath(QStringLiteral("slip.pdf"));
    auto& report = shared::OpenReport(tc.ctx, path());
    for (auto& table : report.Tables)
        shared::SetReportTableLogon(tc.ctx, table, QStringLiteral("PATIENT_DATA"));
    EXPECT_EQ(report.Tables[1].Location, QStringLiteral("PATIENT_DATA.dbo.tbBillExamListing"));
    EXPECT_EQ(report.Tables[1].logOn.database, QStringLiteral("PATIENT_DATA"));
    EXPECT_TRUE(report.setParameter(QStringLiteral("LABEL"), QStringLiteral("by name")));
    EXPECT_FALSE(report.setParameter(QStringLiteral("NoSuchField"), 1));
    EXPECT_FALSE(report.ParameterFields[0].hasValue);
    shared::PrintCurrentReport(tc.ctx);
    EXPECT_FALSE(tc.ctx.report.gCurrentReport);
    QFile printed(tc.ctx.report.printToFile);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QString text = test::pdfText(printed.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("by name"))) << text.toStdString();
}

TEST_F(ReportFrameTest, ValuesAreShownAsTextNeverAsMarkup)
{
    shared::LoadReport(tc.ctx, path(), {QStringLiteral("03/01/2021"), QStringLiteral("<b>{{Day}}</b> & 'x'")});
    const QString html = current().renderHtml(tc.conn());
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;{{Day}}&lt;/b&gt; &amp; &apos;x&apos;"))) << html.toStdString();
    EXPECT_TRUE(shared::reports::Report::layOut(html)->toPlainText().contains(QStringLiteral("<b>{{Day}}</b> & 'x'")));
}

TEST(ReportExport, SpreadsheetCellsKeepCodesAsText)
{
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<html><head><style>td.num { text-align: right; }</style></head><body>"
                               "<p align=\"center\"><b>KELVOR</b><br/>12 RIZAL ST.</p><table><tr><td>000101</td>"
                               "<td>260140</td><td class=\"num\">1,234.50</td><td class=\"num\">2</td></tr>"
                               "<tr><td>1001</td><td class=\"num\">-650.00</td><td>A<br/>B</td></tr></table>"
                               "<p>After</p></body></html>"));
    const auto cells = shared::reports::exportGrid(doc);
    QStringList got;
    for (const auto& c : cells)
        got << QStringLiteral("%1,%2 %3%4").arg(c.row).arg(c.column).arg(c.text, c.figure ? " #" : "");
    // Each heading line a row of its own; a cell's lines joined with a line break.
    EXPECT_EQ(got.join(u'|').toStdString(), "0,0 KELVOR|1,0 12 RIZAL ST.|2,0 000101|2,1 260140|2,2 1,234.50 #|"
                                            "2,3 2 #|3,0 1001|3,1 -650.00 #|3,2 A\nB|4,0 After");
    struct Case {
        const char* text;
        bool figure;
        bool number;
    };
    const Case cases[] = {
        {"1,234.50", false, true},   {"-650.00", true, true},   {"12500.00", false, true}, {"2", true, true},
        {"0", true, true},           {"2", false, false},       {"1001", false, false},    {"000101", true, false},
        {"260140", true, false},     {"10020031", true, false}, {"C1401K", true, false},   {"1,23.4", true, false},
        {"02/16/2026", true, false}, {"", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::reports::exportAsNumber(QString::fromLatin1(c.text), c.figure), c.number)
            << c.text << (c.figure ? " (figure)" : "");
}

// The export pictures of a shown report: a file that cannot be written (its name is a
// folder's) is named with the reason; a written one gives each heading line a line of its own.
TEST(ReportViewer, AnExportThatCannotBeWrittenSaysWhy)
{
    test::ReportContext tc;
    QTemporaryDir out;
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\DailyTransactionReport.rpt")),
                       {QStringLiteral("02/16/2026"), QStringLiteral("03/02/2026"), QStringLiteral("K"),
                        tc.ctx.hospital.gAddress1, tc.ctx.hospital.gCompany,
                        QStringLiteral("HEMODIALYSIS TRANSACTION REPORT")});
    struct Picture {
        const char* suffix;
        QToolButton* shared::ReportViewerPane::*button;
    };
    const Picture pictures[] = {{"xlsx", &shared::ReportViewerPane::imgExcel},
                                {"rtf", &shared::ReportViewerPane::imgRTF},
                                {"pdf", &shared::ReportViewerPane::imgPDF}};
    tc.modal.then([&](QDialog& d) {
        auto* pane = dynamic_cast<shared::frmReportviewer&>(d).CRViewer1;
        test::click(pane->cmdMore);
        for (const Picture& p : pictures) {
            SCOPED_TRACE(p.suffix);
            for (const bool writable : {false, true}) {
                // A name taken by a folder cannot be written.
                const QString file = out.filePath((writable ? QStringLiteral("report.") : QStringLiteral("taken.")) +
                                                  QString::fromLatin1(p.suffix));
                if (!writable)
                    QDir(out.path()).mkdir(QFileInfo(file).fileName());
                tc.modal.then([file](QDialog& dialog) {
                    dynamic_cast<QFileDialog&>(dialog).selectFile(file);
                    return int(QDialog::Accepted);
                });
                const qsizetype said = tc.messages.shown().size();
                test::click(pane->*p.button);
                EXPECT_EQ(QFileInfo(file).isFile(), writable);
                if (writable) {
                    EXPECT_EQ(tc.messages.shown().size(), said);
                    continue;
                }
                EXPECT_EQ(tc.messages.shown().size(), said + 1);
                if (tc.messages.shown().size() != said + 1)
                    continue;
                const QString text = tc.messages.shown().last().text;
                EXPECT_TRUE(text.startsWith(QStringLiteral("The file could not be written:\n") +
                                            QDir::toNativeSeparators(file) + QStringLiteral("\n\n")))
                    << text.toStdString();
                EXPECT_GT(text.size(), text.lastIndexOf(u'\n') + 1) << "the reason";
                EXPECT_EQ(tc.messages.shown().last().icon, ui::Icon::Critical);
            }
        }
        return 0;
    });
    shared::ShowReportViewer(tc.ctx, true, QStringLiteral("Daily Transaction Report"), false);
    QFile rtf(out.filePath(QStringLiteral("report.rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray text = rtf.readAll();
    EXPECT_FALSE(text.contains("\\u8232")) << "no line separator";
    EXPECT_TRUE(text.contains("\\pard " + tc.ctx.hospital.gCompany.toLatin1() + "\\par"));
    EXPECT_TRUE(text.contains("\\pard HEMODIALYSIS TRANSACTION REPORT\\par"));
}
