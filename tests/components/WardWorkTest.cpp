#include "components/wardwork/RequestList.h"
#include "components/wardwork/ResultList.h"
#include "components/wardwork/StayList.h"
#include "components/wardwork/StayResultList.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QStringList column(const db::Recordset& rs, const QString& field)
{
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
        out << rs.at(r, field).toString();
    return out;
}

class WardWork : public ::testing::Test {
protected:
    WardWork() : tc(true) {}
    test::TestContext tc;
};

// The calls on the demo patients: fields by name, rows in display order, and
// kinds no call knows answered with an empty list of the same fields.
TEST_F(WardWork, EachCallOnTheDemoPatients)
{
    auto& c = tc.conn();
    const db::Recordset vitals = components::RequestList::instance(tc.ctx).GetRequests(c, "260140", "4");
    EXPECT_EQ(column(vitals, "BLOOD PRESSURE"), (QStringList{"150/90", "140/80"}));
    for (const char* f : {"DATE / TIME", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "Encoder"})
        EXPECT_TRUE(vitals.hasField(QString::fromLatin1(f))) << f;
    EXPECT_EQ(column(vitals, "Encoder"), (QStringList{"DEMO", "NURSE"}));

    const db::Recordset labs = components::ResultList::instance(tc.ctx).GetResults(c, "260140", "4");
    EXPECT_EQ(column(labs, "LabExam"), (QStringList{"HEPATITIS B SURFACE ANTIGEN", "SERUM CREATININE"}));
    EXPECT_EQ(column(labs, "SectionName"), (QStringList{"SEROLOGY", "CLINICAL CHEMISTRY"}));
    for (const char* f : {"RequestNum", "ResultDate", "LabExamID", "Reference"})
        EXPECT_TRUE(labs.hasField(QString::fromLatin1(f))) << f;

    auto& stay = components::StayResultList::instance(tc.ctx);
    struct Kind {
        const char* kind;
        const char* field;
        QStringList rows;
    };
    const Kind kinds[] = {
        {"2", "Examination", {"CHEST AP", "CHEST PA"}}, // oldest first; the cancelled one left out
        {"3", "Examination", {"KUB ULTRASOUND"}},
        {"4", "Examination", {"CT SCAN OF THE ABDOMEN"}},
        {"5", "Examination", {}},
    };
    for (const Kind& k : kinds) {
        const db::Recordset rs = stay.GetConfinementResults(c, "260140", QString::fromLatin1(k.kind));
        EXPECT_EQ(column(rs, QString::fromLatin1(k.field)), k.rows) << k.kind;
        EXPECT_TRUE(rs.hasField("Exam. Date") && rs.hasField("INTERPRETATION")) << k.kind;
    }
    const db::Recordset meds = stay.GetConfinementResults(c, "260140", "1");
    for (const char* f : {"TransDate", "Drug Name", "Dosage", "Quantity"})
        EXPECT_TRUE(meds.hasField(QString::fromLatin1(f))) << f;

    EXPECT_TRUE(components::ResultList::instance(tc.ctx).GetResults(c, "260140", "1").isEmpty());
    EXPECT_TRUE(components::ResultList::instance(tc.ctx).GetResults(c, "260146", "4").isEmpty());
}

// Confinements: admissions and visits of the hospital number, newest first, up
// to the admission date given (a date bound as a date-time).
TEST_F(WardWork, ConfinementPeriodsUpToTheAdmissionDate)
{
    tc.database.insert("PATIENT_DATA..tbPatient", {{"Idnum", "250001"},
                                                   {"HospNum", "10020333"},
                                                   {"AdmDate", "2025-06-01 10:00:00"},
                                                   {"DcrDate", "2025-06-05 12:00:00"},
                                                   {"Roomid", "W202"}});
    tc.conn().trace().setEnabled(true);
    auto& list = components::StayList::instance(tc.ctx);
    const db::Recordset all = list.GetConfinementPeriod(tc.conn(), "10020333", QDateTime());
    // The demo's visit of today (5014B) comes first.
    EXPECT_EQ(column(all, "Admision No."), (QStringList{"5014B", "5001B", "250001"}));
    EXPECT_EQ(column(all, "Room"), (QStringList{"OPD", "OPD", "W202"}));
    EXPECT_TRUE(all.hasField("Admision Date/Time") && all.hasField("Discharged Date/Time"));
    EXPECT_TRUE(all.at(1, "Discharged Date/Time").isNull());
    EXPECT_EQ(all.at(2, "Discharged Date/Time").toDateTime(), QDateTime(QDate(2025, 6, 5), QTime(12, 0)));

    const QDateTime before(QDate(2026, 1, 1), QTime(0, 0));
    const db::Recordset upTo = list.GetConfinementPeriod(tc.conn(), "10020333", before);
    EXPECT_EQ(column(upTo, "Admision No."), QStringList{"250001"});
    const auto sent = tc.conn().trace().entries().last();
    EXPECT_EQ(sent.values, (QVariantList{"10020333", before, "10020333", before}));
}

} // namespace
