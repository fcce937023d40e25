#include "shared/StartupReadings.h"

#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* kHospital = "PATIENT_DATA..tbHospitalInfo";
const char* kSettings = "HEMODIALYSIS..tbHemo_settings";

class StartupReadings : public ::testing::Test {
protected:
    test::TestContext t;
    core::SurchargeSwitches& sw = t.ctx.surcharge;

    void SetUp() override
    {
        t.database.clear(QString::fromLatin1(kHospital));
        t.database.clear(QString::fromLatin1(kSettings));
    }
};

// --- server clock ---------------------------------------------------------

TEST_F(StartupReadings, ServerDateFollowsThePinnedServerClockOnlyWhenRead)
{
    t.database.insert(QString::fromLatin1(kHospital), {{"Company", "General Hospital"}});
    shared::LoadServerDate(t.ctx);
    EXPECT_EQ(t.ctx.session.gServerDateTime, test::TestDatabase::pinnedNow());

    // Not a clock: the server moving on changes nothing until the next read.
    const QDateTime later = test::TestDatabase::pinnedNow().addSecs(3 * 3600 + 17);
    t.conn().pinServerClock(later);
    EXPECT_EQ(t.ctx.session.gServerDateTime, test::TestDatabase::pinnedNow());
    shared::LoadServerDate(t.ctx);
    EXPECT_EQ(t.ctx.session.gServerDateTime, later);
}

TEST_F(StartupReadings, ServerDateKeepsItsValueWithoutAHospitalRow)
{
    const QDateTime before(QDate(2020, 1, 2), QTime(3, 4, 5));
    t.ctx.session.gServerDateTime = before;
    shared::LoadServerDate(t.ctx);
    EXPECT_EQ(t.ctx.session.gServerDateTime, before);
}

// --- files ------------------------------------------------------------------

TEST(DoesFileExist, AnswersForFilesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("background.jpg"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    EXPECT_TRUE(shared::DoesFileExist(file));
    EXPECT_FALSE(shared::DoesFileExist(dir.filePath(QStringLiteral("merlin.acs"))));
    EXPECT_FALSE(shared::DoesFileExist(dir.path())) << "a folder is not a file";
    EXPECT_FALSE(shared::DoesFileExist(QString()));
}

// --- mark-up switches -------------------------------------------------------

struct MarkupColumn {
    const char* column;
    bool core::SurchargeSwitches::*variable;
};
const MarkupColumn kMarkup[] = {
    {"isAllowNewHemoStatRate", &core::SurchargeSwitches::gIsAllowNewHemoStatRate},
    {"isAllowHolidayRate", &core::SurchargeSwitches::gIsAllowHolidayRate},
    {"isAllowAfterFivePMRate", &core::SurchargeSwitches::gIsAllowAfterFivePMRate},
    {"isAllowWeekendRate", &core::SurchargeSwitches::gIsAllowWeekendRate},
    {"isAssesmentMarkUp", &core::SurchargeSwitches::gIsAssesmentMarkUp},
    {"IsAllowOPDShowLabSpecimen", &core::SurchargeSwitches::gIsAllowOPDShowLabSpecimen},
};

TEST_F(StartupReadings, MarkupSwitchesStayAsTheyWereWithAnEmptyTable)
{
    shared::LoadMarkupSettings(t.ctx);
    for (const auto& m : kMarkup)
        EXPECT_FALSE(sw.*m.variable) << m.column;

    sw.gIsAllowHolidayRate = true;
    shared::LoadMarkupSettings(t.ctx);
    EXPECT_TRUE(sw.gIsAllowHolidayRate);
}

TEST_F(StartupReadings, EachMarkupSwitchComesFromItsOwnColumn)
{
    // One column at 0 and the others at 1: exactly that switch is off.
    for (const auto& off : kMarkup) {
        t.database.clear(QString::fromLatin1(kSettings));
        QVariantMap row;
        for (const auto& m : kMarkup)
            row.insert(QString::fromLatin1(m.column), &m == &off ? 0 : 1);
        t.database.insert(QString::fromLatin1(kSettings), row);
        shared::LoadMarkupSettings(t.ctx);
        for (const auto& m : kMarkup)
            EXPECT_EQ(sw.*m.variable, &m != &off) << "off: " << off.column << ", read: " << m.column;
    }
}

TEST_F(StartupReadings, NullMarkupSwitchLoadsAsOn)
{
    // Only a value of 0 switches a mark-up off.
    t.database.insert(
        QString::fromLatin1(kSettings),
        {{"isAllowNewHemoStatRate", QVariant()}, {"isAllowHolidayRate", 0}, {"isAllowAfterFivePMRate", 1}});
    shared::LoadMarkupSettings(t.ctx);
    EXPECT_TRUE(sw.gIsAllowNewHemoStatRate);
    EXPECT_FALSE(sw.gIsAllowHolidayRate);
    EXPECT_TRUE(sw.gIsAllowAfterFivePMRate);
    EXPECT_TRUE(sw.gIsAllowWeekendRate) << "columns not filled are Null";
}

// --- pricing and workflow switches ------------------------------------------

const MarkupColumn kHemo[] = {
    {"IsAllowAssessmentRateG", &core::SurchargeSwitches::gIsAllowAssessmentRateG},
    {"IsAllowHMORate", &core::SurchargeSwitches::gIsAllowHMORate},
    {"allowhmosocializedpricing", &core::SurchargeSwitches::gAllowhmosocializedpricing},
    {"AllowPackageChecking", &core::SurchargeSwitches::gAllowPackageChecking},
    {"IsAllowHmoPriceToAllpatients", &core::SurchargeSwitches::gIsAllowHmoPriceToAllpatients},
    {"AllowToDischargePatients", &core::SurchargeSwitches::gAllowToDischargePatients},
    {"AllowToRegisterOPD", &core::SurchargeSwitches::gAllowToRegisterOPD},
    {"isForBIR", &core::SurchargeSwitches::gIsForBIR},
    {"isAllowCancelBatchPackage", &core::SurchargeSwitches::gIsAllowCancelBatchPackage},
};

TEST_F(StartupReadings, EachHemoSwitchComesFromItsOwnColumn)
{
    for (const auto& on : kHemo) {
        t.database.clear(QString::fromLatin1(kSettings));
        QVariantMap row;
        for (const auto& m : kHemo)
            row.insert(QString::fromLatin1(m.column), &m == &on ? 1 : 0);
        t.database.insert(QString::fromLatin1(kSettings), row);
        shared::LoadHemoSettings(t.ctx);
        for (const auto& m : kHemo)
            EXPECT_EQ(sw.*m.variable, &m == &on) << "on: " << on.column << ", read: " << m.column;
    }
}

TEST_F(StartupReadings, HemoSwitchesKeepTheirValuesWithoutARowAndReadNullAsOff)
{
    for (const auto& m : kHemo)
        sw.*m.variable = true;
    shared::LoadHemoSettings(t.ctx);
    for (const auto& m : kHemo)
        EXPECT_TRUE(sw.*m.variable) << "no row: " << m.column;

    t.database.insert(QString::fromLatin1(kSettings), {{"isAllowHolidayRate", 1}});
    shared::LoadHemoSettings(t.ctx);
    for (const auto& m : kHemo)
        EXPECT_FALSE(sw.*m.variable) << "Null: " << m.column;
}

TEST_F(StartupReadings, TheTwoLoadersLeaveEachOthersSwitchesAlone)
{
    QVariantMap row;
    for (const auto& m : kMarkup)
        row.insert(QString::fromLatin1(m.column), 1);
    for (const auto& m : kHemo)
        row.insert(QString::fromLatin1(m.column), 1);
    t.database.insert(QString::fromLatin1(kSettings), row);

    shared::LoadMarkupSettings(t.ctx);
    for (const auto& m : kHemo)
        EXPECT_FALSE(sw.*m.variable) << m.column;
    shared::LoadHemoSettings(t.ctx);
    for (const auto& m : kHemo)
        EXPECT_TRUE(sw.*m.variable) << m.column;
}

} // namespace
