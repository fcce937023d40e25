// Every template of reports/ opened from its launcher's value list and rendered
// on the demo data: the pages hold the heading, the rows and the totals.

#include "shared/PriceList.h"
#include "shared/ReportTestSupport.h"
#include "shared/frmLedger.h"
#include "shared/frmReportRange.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportFrame.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using shared::reports::Report;

QString render(test::ReportContext& tc, const QString& name)
{
    const QString html = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
    auto doc = Report::layOut(html);
    const QByteArray pdf = Report::toPdf(*doc);
    if (qEnvironmentVariableIsSet("HD_REPORT_OUT")) { // to look at the pages: HD_REPORT_OUT=/tmp/
        QFile f(qEnvironmentVariable("HD_REPORT_OUT") + name + QStringLiteral(".pdf"));
        f.open(QIODevice::WriteOnly);
        f.write(pdf);
    }
    return test::pdfText(pdf);
}

struct RangeCase {
    int type;
    const char* what;
    const char* idNum;
    QStringList expected;
};

} // namespace

TEST(ReportTemplates, RangeReportsRenderTheirRows)
{
    const QList<RangeCase> cases = {
        {1, "A", "", {"HEMODIALYSIS AUDIT REPORT ALLPATIENT", "C1401K", "DELA CRUZ", "GRAND TOTAL", "KS1020"}},
        {1, "I", "", {"HEMODIALYSIS AUDIT REPORT INPATIENT", "260140", "GRAND TOTAL"}},
        {1, "C", "", {"HEMODIALYSIS AUDIT REPORT CASHPATIENT", "KS1021", "ORTIZ"}},
        {2, "A", "", {"Hemodialysis Monthly Report - ALL PATIENT", "DELA CRUZ", "DELA ROSA", "TOTAL"}},
        {2, "I", "", {"INPATIENT", "SANTOS", "TOTAL"}},
        {2, "O", "", {"OUTPATIENT", "DOMINGO", "TOTAL"}},
        {2, "C", "", {"CASH PATIENT", "ORTIZ", "TOTAL"}},
        {7, "D", "10020031", {"PATIENT HEMODIALYSIS LEDGER", "DELA CRUZ", "260140", "GRAND TOTAL"}},
        {7, "E", "10020333", {"C E R T I F I C A T I O N", "CORAZON", "MAINTENANCE HEMODIALYSIS"}},
        {3, "", "", {"UNPAID ASSESSMENT REPORT", "KS1021", "TOTAL UNPAID"}},
        {4, "", "", {"HEMODIALYSIS TRANSACTION REPORT", "C1401K", "GRAND TOTAL"}},
        {5, "", "", {"ADJUSTMENTS AND CANCELLATIONS", "WRONG PATIENT", "-650.00"}},
        {8, "", "", {"STOCKS ON HAND REPORT (CS)", "DIALYZER F8 HPS", "RR-0202"}},
        {10, "", "", {"HEMODIALYSIS COMMISSION REPORT", "DR. JOSE P. RIZAL", "GRAND TOTAL"}},
    };
    test::ReportContext tc;
    tc.ctx.flow.gStockCardType = QStringLiteral("CS");
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ReportType " << c.type << " " << c.what);
        const shared::RangeReport r =
            shared::rangeReport(tc.ctx, c.type, QString::fromLatin1(c.what), QString::fromLatin1(c.idNum),
                                QStringLiteral("02/16/2026"), QStringLiteral("03/02/2026"));
        ASSERT_FALSE(r.templatePath.isEmpty());
        shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, r.templatePath), r.values);
        const QString text =
            render(tc, QFileInfo(r.templatePath.section(u'\\', -1)).baseName() + QString::fromLatin1(c.what));
        for (const QString& e : c.expected)
            EXPECT_TRUE(text.contains(e)) << e.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("02/16/2026")) || c.type == 7);
    }
}

TEST(ReportTemplates, TheCertificateOfOneDayCountsThatDaysTreatments)
{
    test::ReportContext tc;
    const shared::RangeReport r = shared::rangeReport(tc.ctx, 7, QStringLiteral("E"), QStringLiteral("10020031"),
                                                      QStringLiteral("02/16/2026"), QStringLiteral("02/16/2026"));
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, r.templatePath), r.values);
    const QString text = render(tc, QStringLiteral("HemoCertifcateOneDay")).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("1 time(s) from February 16, 2026 to February 16, 2026")))
        << text.toStdString();
}

TEST(ReportTemplates, CensusLayouts)
{
    test::ReportContext tc;
    for (const char* name : {"CensusAll", "CensusByStation", "CensusByAdmission"}) {
        SCOPED_TRACE(name);
        shared::LoadReport(
            tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\%1.rpt").arg(QString::fromLatin1(name))),
            {QStringLiteral("02/01/2026"), QStringLiteral("03/02/2026")});
        const QString text = render(tc, QString::fromLatin1(name));
        EXPECT_TRUE(text.contains(QStringLiteral("HEMODIALYSIS CENSUS")));
        EXPECT_TRUE(text.contains(QStringLiteral("KELVOR GENERAL HOSPITAL")));
        EXPECT_TRUE(text.contains(QStringLiteral("DELA CRUZ")));
        EXPECT_FALSE(text.contains(QStringLiteral("REMEDIOS"))) << "the revoked registration is not counted";
    }
}

// The price list with the rows the program prices for it, and the census of
// today without a period.
TEST(ReportTemplates, PriceListAndTodaysCensus)
{
    test::ReportContext tc;
    tc.ctx.unit.gRevenueID = QStringLiteral("HD");
    shared::LoadPriceList(tc.ctx);
    QString text = render(tc, QStringLiteral("HemoPriceList")).simplified();
    for (const char* e : {"HEMODIALYSIS PRICE LIST", "KELVOR GENERAL HOSPITAL", "HEMODIALYSIS TREATMENT",
                          "HD01 HEMODIALYSIS TREATMENT 2,500.00 2,500.00 2,600.00", "PK36H", "5,000.00", "4,956.50"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(e))) << e << "\n" << text.toStdString();

    shared::OpenReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\CensusStation.rpt")));
    text = render(tc, QStringLiteral("CensusStation"));
    EXPECT_TRUE(text.contains(QStringLiteral("Patients not yet discharged")));
    EXPECT_TRUE(text.contains(QStringLiteral("DELA CRUZ")));
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL CENSUS")));
}

TEST(ReportTemplates, StatementsWithSubreports)
{
    test::ReportContext tc;
    const QVariantList values =
        shared::ledgerStatementValues(tc.ctx, QStringLiteral("260140"), QStringLiteral("10020031"),
                                      QStringLiteral("10020031"), QStringLiteral("260140"), true);
    ASSERT_EQ(values.size(), 16);
    EXPECT_EQ(values[3].toString(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(values[7].toString(), QStringLiteral("02/10/2026"));
    EXPECT_EQ(values[11].toString(), QStringLiteral("08:00AM"));
    EXPECT_EQ(values[8].toString(), QString()) << "not discharged: an empty discharge date";

    shared::LoadReportForDatabase(
        tc.ctx,
        shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.rpt")),
        QStringLiteral("BILLING"), values);
    QString text = render(tc, QStringLiteral("SOAByDepartment"));
    EXPECT_TRUE(text.contains(QStringLiteral("STATEMENT OF ACCOUNT (BY DEPARTMENT)")));
    EXPECT_TRUE(text.contains(QStringLiteral("CENTRAL SUPPLIES")));
    EXPECT_TRUE(text.contains(QStringLiteral("TOTAL CHARGES")));

    shared::LoadReportForDatabase(tc.ctx,
                                  shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\SOACompleteDetailed.rpt")),
                                  QStringLiteral("BILLING"), values);
    shared::LoadBillingSubreport(tc.ctx, QStringLiteral("HospitalBill"),
                                 {QStringLiteral("260140"), QStringLiteral("10020031")});
    shared::LoadBillingSubreport(tc.ctx, QStringLiteral("MedicalFee"),
                                 {QStringLiteral("260140"), QStringLiteral("10020031")});
    text = render(tc, QStringLiteral("SOACompleteDetailed"));
    EXPECT_TRUE(text.contains(QStringLiteral("COMPLETE DETAILED STATEMENT OF ACCOUNT")));
    EXPECT_TRUE(text.contains(QStringLiteral("HOSPITAL BILL")));
    EXPECT_TRUE(text.contains(QStringLiteral("DR. JOSE P. RIZAL")));
    EXPECT_TRUE(text.contains(QStringLiteral("KELVOR GENERAL HOSPITAL"))) << "the title is the hospital name";
}

namespace {

// One ultrasound result on the demo data: the heading, the patient, the
// formatted interpretation (no markup) and the doctor.
TEST(ReportTemplates, RadiologyResult)
{
    test::ReportContext tc;
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\radioresult.rpt")),
                       {QStringLiteral("ULTRASOUND SECTION"), tc.ctx.hospital.gCompany, tc.ctx.hospital.gAddress1,
                        QStringLiteral("DEMO"), QStringLiteral("U29-0201"), QStringLiteral("DEMO"),
                        QStringLiteral("Ultrasonologist"), QStringLiteral("02/25/2026 03:00:00 PM"),
                        QStringLiteral("260140"), QStringLiteral("UL"), QStringLiteral("U29-0201"),
                        QStringLiteral("INTERPRETATION"), QStringLiteral("02/25/2026 03:00:00 PM")});
    const QString text = render(tc, QStringLiteral("radioresult")).simplified();
    for (const char* e : {"KELVOR GENERAL HOSPITAL", "ULTRASOUND SECTION", "DELA CRUZ, JUAN SANTOS", "KUB ULTRASOUND",
                          "KIDNEYS: Both kidneys are small", "ISABEL MACARAEG VILLANUEVA", "Ultrasonologist"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("\\rtf")));
}

} // namespace

TEST(ReportTemplates, CreditMemoAndPostedListPrints)
{
    test::ReportContext tc;
    for (const char* line : {"EPOETIN ALFA (EPOETIN ALFA 4000 IU/ML INJ)", "HEPARIN (HEPARIN SODIUM 5000 IU/ML INJ)"})
        tc.database.insert(QStringLiteral("INVENTORY..tbInvCreditMemo"), {{"UserID", "DEMO"},
                                                                          {"RefNum", "CM27001"},
                                                                          {"Description", line},
                                                                          {"Quantity", 1},
                                                                          {"Amount", 757.75},
                                                                          {"ChargeSlip", "C2701K"},
                                                                          {"QtyIssued", 0},
                                                                          {"IdNum", "260158"}});
    const QVariantList slip{"VILLANUEVA, PEDRO CASTILLO",
                            "260158",
                            "W202",
                            "10020219",
                            "DELIA DEMONSTRATOR",
                            "SOCORRO SANTOS",
                            "DEMO",
                            "CM27001",
                            "10020219",
                            ""};
    struct Case {
        const char* file;
        QVariantList values;
        QStringList expected;
    } cases[] = {
        {"CMSlip",
         slip + QVariantList{"EXPIRED"},
         {"CREDIT MEMO", "CM27001", "VILLANUEVA, PEDRO CASTILLO", "HEPARIN (HEPARIN SODIUM 5000 IU/ML INJ)", "1,515.50",
          "Reason: EXPIRED", "SOCORRO SANTOS"}},
        {"AdjustSlip_2", slip, {"ADJUSTMENT SLIP", "CM27001", "C2701K", "1,515.50", "DELIA DEMONSTRATOR"}},
        {"PostedByIndividual",
         {"260158", 3749.5, 1515.5, 0, 37.5, "10020219", ""},
         {"POSTED MEDICINES AND SUPPLIES", "VILLANUEVA", "CM27002", "RETURNED", "ADJUSTED", "3,749.50", "1,515.50",
          "DIALYZER F8 HPS"}},
        {"DrugProfile",
         {"260158", "VILLANUEVA, PEDRO CASTILLO", "ERNESTO DIZON OCAMPO", "260158", "W202 - WARD 2F - BED 202",
          "10020219", "NUR - NURSING STATION 2F"},
         {"DRUG PROFILE", "ERNESTO DIZON OCAMPO", "NURSING STATION 2F", "OMEPRAZOLE 40 MG CAP",
          "EPOETIN ALFA 4000 IU/ML INJ"}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.file);
        shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\") + name + ".rpt"), c.values);
        const QString text = render(tc, name);
        for (const QString& e : c.expected)
            EXPECT_TRUE(text.contains(e)) << c.file << ": " << e.toStdString() << "\n" << text.toStdString();
    }
}

// The summary of medicines prints the stored rows of its admission in the order of their numbers.
TEST(ReportTemplates, SummaryOfMedicines)
{
    test::ReportContext tc;
    for (const char* row : {" 2", " 1"})
        tc.database.insert(QStringLiteral("HEMODIALYSIS..tbhemosummarymeds"),
                           {{"idnum", "260140"},
                            {"DateOrdered", "02/27/2026"},
                            {"DrugName", QString::fromLatin1(row) == " 1" ? "EPOETIN ALFA" : "IRON SUCROSE"},
                            {"Dosage", "1 VIAL"},
                            {"Frequency", "TIW"},
                            {"RowNum", row}});
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbhemosummarymeds"),
                       {{"idnum", "260143"}, {"DrugName", "ANOTHER PATIENT'S"}, {"RowNum", " 1"}});
    shared::LoadHemoReport(tc.ctx, shared::ReportPath(tc.ctx, QStringLiteral("\\Reports\\SummaryMeds.RPT")),
                           {"260140", "DELA CRUZ ,JUAN SANTOS", "64", "W201", "ROMEO SANTOS VILLAREAL"});
    const QString text = render(tc, QStringLiteral("SummaryMeds")).simplified();
    for (const char* e : {"SUMMARY OF MEDICINES", "DELA CRUZ ,JUAN SANTOS", "W201", "ROMEO SANTOS VILLAREAL", "TIW"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(e))) << e << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("EPOETIN ALFA")), text.indexOf(QStringLiteral("IRON SUCROSE")));
    EXPECT_GE(text.indexOf(QStringLiteral("EPOETIN ALFA")), 0);
    EXPECT_FALSE(text.contains(QStringLiteral("ANOTHER PATIENT")));
}
