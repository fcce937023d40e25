#include "flowsheet/clsSaveTreatmentRecord.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "support/FakeOdbcLink.h"
#include "support/TestDatabase.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>

using flowsheet::clsSaveTreatmentRecord;
using flowsheet::TreatmentField;

namespace {

// A distinct text for every field: its own name, with a quote, leading blanks
// and a line break, so that a field read from or sent at the wrong place shows.
QString distinctText(TreatmentField f)
{
    return QStringLiteral("  ") + flowsheet::fieldName(f) + QStringLiteral("'s\nvalue");
}

void fillDistinct(clsSaveTreatmentRecord& r)
{
    for (const auto& f : flowsheet::treatmentFields())
        r.let(f.field, distinctText(f.field));
    r.setIdNum(QStringLiteral("260140"));
    r.setRequestNum(QStringLiteral("KS2001"));
    r.setMachineNumber(QStringLiteral("3"));
    r.setResultDate(QStringLiteral("03/02/2026 02:15:00 PM"));
}

} // namespace

TEST(TreatmentRecordDate, MidnightGivesTheDateAloneWhateverTheLocale)
{
    const QLocale before;
    for (const char* locale : {"en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        EXPECT_EQ(flowsheet::resultDateText(QDateTime(QDate(2026, 3, 2), QTime(0, 0))), "03/02/2026") << locale;
        EXPECT_EQ(flowsheet::resultDateText(QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9))), "03/02/2026 02:05:09 PM")
            << locale;
        EXPECT_EQ(flowsheet::resultDateValue("03/02/2026 02:05:09 PM"), QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9)));
        EXPECT_EQ(flowsheet::resultDateValue("03/02/2026"), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    }
    QLocale::setDefault(before);
    EXPECT_FALSE(flowsheet::resultDateValue("").isValid());
    EXPECT_FALSE(flowsheet::resultDateValue("31/12/2026").isValid());
}

class TreatmentRecordStore : public ::testing::Test {
protected:
    test::TestContext tc{true};
    clsSaveTreatmentRecord& record() { return clsSaveTreatmentRecord::instance(tc.ctx); }
    int rowsOf(const QString& idnum, const QString& request)
    {
        return tc.database
            .scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE IdNum = ? AND RequestNum = ?",
                    {idnum, request})
            .toInt();
    }
};

TEST_F(TreatmentRecordStore, SavesAndLoadsEveryFieldUnchanged)
{
    fillDistinct(record());
    tc.conn().trace().setEnabled(true);
    record().SaveDialysisTreatmentRecord();

    // One call of 203 bound values in position order, ResultDate as a date-time.
    const auto& calls = tc.conn().trace().entries();
    ASSERT_FALSE(calls.isEmpty());
    const auto& call = calls.first();
    EXPECT_EQ(call.kind, db::TraceEntry::Kind::Procedure);
    EXPECT_TRUE(call.text.contains("spKidney_SaveHemodialysisTreatMentRecord", Qt::CaseInsensitive));
    ASSERT_EQ(call.values.size(), 203);
    for (int p = 1; p <= 203; ++p) {
        const TreatmentField f = flowsheet::fieldAtSavePosition(p);
        if (f == TreatmentField::ResultDate) {
            EXPECT_EQ(call.values[p - 1].toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(14, 15)));
        } else {
            EXPECT_EQ(call.values[p - 1].toString(), record().get(f)) << p;
        }
    }

    const auto saved = record().saveValues();
    record().clear();
    ASSERT_TRUE(record().UpdateDialysisTreatmentRecord("260140", "KS2001"));
    EXPECT_EQ(record().saveValues(), saved);
    EXPECT_EQ(record().MachineName(), "NIPRO SURDIAL 55 - BAY 3");
    EXPECT_EQ(record().ResultDate(), "03/02/2026 02:15:00 PM");
    EXPECT_EQ(record().EdemaText(), distinctText(TreatmentField::EdemaText));
    EXPECT_EQ(rowsOf("260140", "KS2001"), 1);
}

TEST_F(TreatmentRecordStore, SavingAgainReplacesTheRowOfThePairAndKeepsTheOtherColumns)
{
    // The demo's stored sheet, with the session sheet's own columns, and a stray
    // duplicate of its pair.
    tc.database.insert("HEMODIALYSIS..tbHemodialysisResultEntry",
                       {{"IdNum", "260140"}, {"RequestNum", "KS1000"}, {"HdStartTime", "stale"}});
    ASSERT_TRUE(record().UpdateDialysisTreatmentRecord("260140", "KS1000"));
    EXPECT_EQ(record().MachineName(), "FRESENIUS 4008S - BAY 1");
    EXPECT_EQ(record().PhysiciansOrders(), "HD 4 HRS, UF 1.5 L\nHEPARIN 2000 IU BOLUS");
    EXPECT_EQ(record().LungsRales(), "1");
    EXPECT_EQ(record().ResultDate(), "02/27/2026 08:00:00 AM");

    record().setHdStartTime("8:10 AM");
    record().setLungsRales("0");
    record().SaveDialysisTreatmentRecord();
    EXPECT_EQ(rowsOf("260140", "KS1000"), 1);
    record().clear();
    ASSERT_TRUE(record().UpdateDialysisTreatmentRecord("260140", "KS1000"));
    EXPECT_EQ(record().HdStartTime(), "8:10 AM");
    EXPECT_EQ(record().LungsRales(), "0");
    EXPECT_EQ(record().ResultDate(), "02/27/2026 08:00:00 AM");
    EXPECT_EQ(tc.database
                  .scalar("SELECT PreviousDryWt FROM HEMODIALYSIS..tbHemodialysisResultEntry "
                          "WHERE IdNum = '260140' AND RequestNum = 'KS1000'")
                  .toString(),
              "61.5");
}

TEST_F(TreatmentRecordStore, AMissLeavesTheRecordAndAnUnknownMachineOrNullColumnLoadsEmpty)
{
    fillDistinct(record());
    const auto before = record().saveValues();
    const QString idnum = "260140";
    const QString request = "KS9999";
    EXPECT_FALSE(record().UpdateDialysisTreatmentRecord(idnum, request));
    EXPECT_EQ(record().saveValues(), before);
    EXPECT_EQ(idnum, "260140");

    tc.database.insert("HEMODIALYSIS..tbHemodialysisResultEntry",
                       {{"IdNum", "5001B"}, {"RequestNum", "KS999"}, {"MachineNumber", "77"}, {"BP1", " 120/80 "}});
    ASSERT_TRUE(record().UpdateDialysisTreatmentRecord("5001B", "KS999"));
    EXPECT_EQ(record().MachineName(), "");
    EXPECT_EQ(record().MachineNumber(), "77");
    EXPECT_EQ(record().BP1(), " 120/80 ");
    EXPECT_EQ(record().HospNum(), "");
    EXPECT_EQ(record().ResultDate(), "");
    EXPECT_EQ(record().ArrOther(), "");
}

TEST_F(TreatmentRecordStore, AnEmptyRecordSendsTheFullCall)
{
    record().clear();
    record().setMachineName("ignored");
    tc.conn().trace().setEnabled(true);
    record().SaveDialysisTreatmentRecord();
    const auto& values = tc.conn().trace().entries().first().values;
    ASSERT_EQ(values.size(), 203);
    for (int p = 1; p <= 203; ++p) {
        if (p == 7) {
            EXPECT_TRUE(values[p - 1].isNull());
        } else {
            EXPECT_EQ(values[p - 1], QVariant(QString())) << p;
        }
    }
}

TEST(TreatmentRecordServer, SendsOneExecWith203Placeholders)
{
    test::FakeOdbc server;
    core::AppContext ctx;
    ctx.session.gConnection = &server.conn();
    auto& record = clsSaveTreatmentRecord::instance(ctx);
    fillDistinct(record);
    server.clear();
    record.SaveDialysisTreatmentRecord();
    // The call, inside the transaction the connection opens around a procedure.
    const auto isCall = [](const test::FakeOdbc::Sent& s) { return s.text.startsWith("EXEC", Qt::CaseInsensitive); };
    ASSERT_EQ(std::count_if(server.sent().begin(), server.sent().end(), isCall), 1)
        << server.texts().join("\n").toStdString();
    const auto& sent = *std::find_if(server.sent().begin(), server.sent().end(), isCall);
    EXPECT_TRUE(
        sent.text.startsWith("EXEC HEMODIALYSIS..spKidney_SaveHemodialysisTreatMentRecord ?", Qt::CaseInsensitive))
        << sent.text.toStdString();
    EXPECT_EQ(sent.text.count(u'?'), 203);
    EXPECT_EQ(sent.values.size(), 203);
    EXPECT_EQ(sent.values.value(5).toString(), record.PatientType());
}
