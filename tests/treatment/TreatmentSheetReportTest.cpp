#include "treatment/frmTreatmentSheet.h"

#include "shared/ReportTestSupport.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportFrame.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using shared::reports::Report;

QString renderCurrent(test::ReportContext& tc)
{
    const QString html = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
    auto doc = Report::layOut(html);
    const QByteArray pdf = Report::toPdf(*doc);
    if (qEnvironmentVariableIsSet("HD_REPORT_OUT")) {
        QFile f(qEnvironmentVariable("HD_REPORT_OUT") + QStringLiteral("TreatmentSheetReport.pdf"));
        f.open(QIODevice::WriteOnly);
        f.write(pdf);
    }
    return test::pdfText(pdf);
}

TEST(TreatmentSheetReport, PrintsTheStoredSheetOfTheNumber)
{
    test::ReportContext tc;
    shared::LoadHemoReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\TreatmentSheetReport.RPT")),
                           {QStringLiteral("TS000001")});
    const QString text = renderCurrent(tc);
    for (const char* expected :
         {"HEMODIALYSIS TREATMENT SHEET", "TS000001", "DELA CRUZ", "10020031", "145/88", "10:30",
          "Patient tolerated the treatment well.", "PHILHEALTH", "RN SANTOS", "Regular: 3:1:1:1", "Passed"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST(TreatmentSheetReport, PrintShowsTheStoredSheetInTheViewer)
{
    test::ReportContext tc;
    tc.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    treatment::frmTreatmentSheet sheet(tc.ctx);
    sheet.txtTransNum->setText(QStringLiteral("TS000001"));
    sheet.txtHospNum->setText(QStringLiteral("changed, not saved"));
    QString shownText;
    tc.modal.then([&](QDialog& viewer) {
        shownText = viewer.windowTitle();
        return 0;
    });
    sheet.cmdPrint->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << qPrintable(tc.messages.texts().join(QLatin1Char('|')));
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(shownText, QStringLiteral("Print ChargeSlip"));
    EXPECT_TRUE(sheet.isVisible() || !sheet.result());
}

} // namespace
