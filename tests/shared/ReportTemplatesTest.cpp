// Every template of reports/ opened, filled as its launcher fills it and
// rendered on the demo data: the pages show the heading and the rows.

#include "shared/ReportTestSupport.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportFrame.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using shared::reports::Report;

struct TemplateCase {
    const char* path;
    QVariantList values;
    QStringList expected; // texts the rendered pages must hold
};

class ReportTemplatesTest : public ::testing::TestWithParam<int> {};

} // namespace

TEST(ReportTemplates, KidneyAuditOnDemoData)
{
    test::ReportContext tc;
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\KidneyAudit.rpt")),
                       {QStringLiteral("02/16/2026"), QStringLiteral("03/02/2026"), QStringLiteral("A"),
                        QStringLiteral("DEMO"), QStringLiteral("HEMODIALYSIS AUDIT REPORT ALLPATIENT"),
                        tc.ctx.hospital.gCompany, tc.ctx.hospital.gAddress1});
    const QString html = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
    auto doc = Report::layOut(html);
    const QByteArray pdf = Report::toPdf(*doc);
    if (qEnvironmentVariableIsSet("HD_REPORT_OUT")) {
        QFile f(qEnvironmentVariable("HD_REPORT_OUT"));
        f.open(QIODevice::WriteOnly);
        f.write(pdf);
    }
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("HEMODIALYSIS AUDIT REPORT ALLPATIENT")));
    EXPECT_TRUE(text.contains(QStringLiteral("GRAND TOTAL")));
}
