#include "shared/SurchargeRules.h"
#include "shared/StartupReadings.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using core::Money;

const QString kHospital = QStringLiteral("PATIENT_DATA..tbHospitalInfo");
const QString kSettings = QStringLiteral("HEMODIALYSIS..tbHemo_settings");
const QString kHolidays = QStringLiteral("BUILD_FILE..tbcoHolidays");

// 2026-03-02 is a Monday; 03-07 a Saturday, 03-08 a Sunday.
const QDate kMonday(2026, 3, 2);
const QDate kSaturday(2026, 3, 7);
const QDate kSunday(2026, 3, 8);

class SurchargeRules : public ::testing::Test {
protected:
    test::TestContext t;
    core::SurchargeSwitches& sw = t.ctx.surcharge;

    void SetUp() override
    {
        t.database.clear(kHospital);
        t.database.clear(kSettings);
        t.database.clear(kHolidays);
        setWindow(QStringLiteral("1900-01-01 12:01:00"), QStringLiteral("1900-01-01 11:59:59"));
        t.database.insert(kSettings, {{"HolidayRate", 10},
                                      {"AfterFivePmRate", 20},
                                      {"WeekendRate", 15},
                                      {"WeekendAfterFive", 25},
                                      {"HolidayAndWeekend", 30},
                                      {"HolidayAndAfterFivePmRate", 35},
                                      {"MaxMarkupRate", 50}});
    }

    void setWindow(const QVariant& start, const QVariant& end)
    {
        t.database.clear(kHospital);
        t.database.insert(kHospital,
                          {{"Company", "KELVOR"}, {"dtWeekendStartMarkup", start}, {"dtWeekendEndMarkup", end}});
    }
    void at(const QDate& d, const QTime& time) { t.conn().pinServerClock(QDateTime(d, time)); }
    void holiday(const QDate& d, bool fixed = false)
    {
        t.database.insert(kHolidays, {{"HolidayDate", d}, {"isFixed", fixed ? 1 : 0}, {"HolidayName", "Holiday"}});
    }
    void switches(bool holidayOn, bool weekendOn, bool afterFiveOn)
    {
        sw.gIsAllowHolidayRate = holidayOn;
        sw.gIsAllowWeekendRate = weekendOn;
        sw.gIsAllowAfterFivePMRate = afterFiveOn;
    }
};

TEST(RateCategoryFor, FollowsThePrecedenceOfTheCombinations)
{
    struct Case {
        bool holiday, weekend, afterFive;
        const char* category;
    } cases[] = {{true, true, true, "7"},   {true, false, true, "6"},  {true, true, false, "5"},
                 {false, true, true, "4"},  {false, true, false, "3"}, {false, false, true, "2"},
                 {true, false, false, "1"}, {false, false, false, "X"}};
    for (const Case& c : cases)
        EXPECT_EQ(shared::RateCategoryFor(c.holiday, c.weekend, c.afterFive), QLatin1String(c.category))
            << c.holiday << c.weekend << c.afterFive;
}

TEST_F(SurchargeRules, CategoryAndPriceOverTheClockTheSwitchesAndTheHolidays)
{
    struct Case {
        const char* name;
        bool holidayOn, weekendOn, afterFiveOn;
        bool isHoliday;
        QDate day;
        QTime time;
        const char* category;
        int price; // of a base of 100
    } cases[] = {
        {"all off on a holiday Saturday evening", false, false, false, true, kSaturday, QTime(18, 30), "X", 100},
        {"17:00:00 is not after five", false, false, true, false, kMonday, QTime(17, 0, 0), "X", 100},
        {"17:00:01 is after five", false, false, true, false, kMonday, QTime(17, 0, 1), "2", 120},
        {"23:59:59 is after five", false, false, true, false, kMonday, QTime(23, 59, 59), "2", 120},
        {"midnight is not after five", false, false, true, false, kMonday, QTime(0, 0, 0), "X", 100},
        {"after five switched off", false, false, false, false, kMonday, QTime(18, 0), "X", 100},
        {"Saturday evening, no holiday", true, true, true, false, kSaturday, QTime(18, 30), "4", 125},
        {"Saturday evening, after five off", true, true, false, false, kSaturday, QTime(18, 30), "3", 115},
        {"the minute outside the window", false, true, false, false, kSaturday, QTime(12, 0, 30), "X", 100},
        {"the window's start", false, true, false, false, kSaturday, QTime(12, 1, 0), "3", 115},
        {"the window's end", false, true, false, false, kSunday, QTime(11, 59, 59), "3", 115},
        {"a weekday is no weekend", false, true, false, false, kMonday, QTime(13, 0), "X", 100},
        {"weekend switched off", false, false, false, false, kSunday, QTime(13, 0), "X", 100},
        {"holiday Sunday evening", true, true, true, true, kSunday, QTime(18, 0), "7", 150},
        {"holiday weekday evening", true, true, true, true, kMonday, QTime(18, 0), "6", 135},
        {"holiday Sunday inside the window", true, true, true, true, kSunday, QTime(13, 0), "5", 130},
        {"holiday weekday morning", true, true, true, true, kMonday, QTime(10, 0), "1", 110},
        {"holiday switched off", false, true, true, true, kMonday, QTime(10, 0), "X", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.database.clear(kHolidays);
        if (c.isHoliday)
            holiday(c.day);
        sw.gHolidayFound = false;
        sw.gHolidayDate = QDate();
        switches(c.holidayOn, c.weekendOn, c.afterFiveOn);
        at(c.day, c.time);
        EXPECT_EQ(shared::GetRateCategory(t.ctx), QLatin1String(c.category));
        sw.gMarkupBasePrice = Money(100);
        EXPECT_EQ(shared::ComputeMarkedUpPrice(t.ctx), Money(c.price));
        sw.gMarkupBasePrice = Money(0);
        EXPECT_EQ(shared::ComputeMarkedUpPrice(t.ctx), Money(0));
    }
}

TEST_F(SurchargeRules, WeekendWindowWithANullEdgeKeepsTheOtherComparison)
{
    switches(false, true, false);
    setWindow(QVariant(), QStringLiteral("1900-01-01 11:59:59"));
    at(kSaturday, QTime(13, 0));
    EXPECT_FALSE(shared::IsWeekendMarkupTime(t.ctx));
    at(kSaturday, QTime(11, 0));
    EXPECT_TRUE(shared::IsWeekendMarkupTime(t.ctx));

    // A start earlier than the end: the whole weekend day qualifies.
    setWindow(QStringLiteral("1900-01-01 08:00:00"), QStringLiteral("1900-01-01 17:00:00"));
    for (const QTime& time : {QTime(0, 0), QTime(7, 59, 59), QTime(12, 0), QTime(23, 0)}) {
        at(kSunday, time);
        EXPECT_TRUE(shared::IsWeekendMarkupTime(t.ctx)) << time.toString().toStdString();
    }
}

TEST_F(SurchargeRules, FixedHolidaysRecurEveryYear)
{
    switches(true, false, false);
    holiday(QDate(2020, 3, 2), true);
    at(kMonday, QTime(9, 0));
    EXPECT_TRUE(shared::IsHolidayToday(t.ctx));
    t.database.clear(kHolidays);
    holiday(QDate(2020, 3, 2), false); // a one-time holiday of another year
    sw.gHolidayDate = QDate();
    EXPECT_FALSE(shared::IsHolidayToday(t.ctx));
}

TEST_F(SurchargeRules, AHolidayHoldsForItsServerDateOnly)
{
    switches(true, false, false);
    holiday(kMonday);
    at(kMonday, QTime(23, 50));
    EXPECT_TRUE(shared::IsHolidayToday(t.ctx));
    t.database.clear(kHolidays); // found once, it holds for the rest of the day
    EXPECT_TRUE(shared::IsHolidayToday(t.ctx));
    at(kMonday.addDays(1), QTime(0, 10));
    EXPECT_FALSE(shared::IsHolidayToday(t.ctx));
    EXPECT_EQ(shared::GetRateCategory(t.ctx), QStringLiteral("X"));
}

TEST_F(SurchargeRules, PriceWithoutASettingsRowIsTheBaseAndTheSwitchesStay)
{
    t.database.clear(kSettings);
    switches(true, true, true);
    sw.gIsAllowHmoPriceToAllpatients = true;
    at(kSunday, QTime(18, 0));
    sw.gMarkupBasePrice = Money::fromRaw(1234567); // 123.4567
    EXPECT_EQ(shared::ComputeMarkedUpPrice(t.ctx), Money::fromRaw(1234567));
    EXPECT_TRUE(sw.gIsAllowHmoPriceToAllpatients);
}

TEST_F(SurchargeRules, PriceRefreshesTheTwoPricingSwitchesAndKeepsFractions)
{
    t.database.clear(kSettings);
    t.database.insert(
        kSettings,
        {{"AfterFivePmRate", 12.5}, {"IsAllowHmoPriceToAllpatients", 1}, {"isAllowSocializedPricingForstocks", 1}});
    switches(false, false, true);
    at(kMonday, QTime(18, 0));
    sw.gMarkupBasePrice = Money::fromString(QStringLiteral("0.30")).value();
    EXPECT_EQ(shared::ComputeMarkedUpPrice(t.ctx), Money::fromString(QStringLiteral("0.3375")).value());
    EXPECT_TRUE(sw.gIsAllowHmoPriceToAllpatients);
    EXPECT_TRUE(sw.gIsAllowSocializedPricingForstocks);
}

TEST_F(SurchargeRules, SocializedPricingForStocksIsLoadedWithTheOtherSwitches)
{
    t.database.clear(kSettings);
    t.database.insert(kSettings, {{"isAllowSocializedPricingForstocks", 1}, {"ActivatePNF", 1}});
    shared::LoadHemoSettings(t.ctx);
    EXPECT_TRUE(sw.gIsAllowSocializedPricingForstocks);
    EXPECT_TRUE(sw.gActivatePNF);
}

TEST_F(SurchargeRules, VariableRateItems)
{
    const QString listing = QStringLiteral("BILLING..tbBillExamListing");
    t.database.insert(listing, {{"RevenueID", "LB"}, {"ItemID", "HBSAG"}, {"FixRate", "N"}});
    t.database.insert(listing, {{"RevenueID", "LB"}, {"ItemID", "CBC"}, {"FixRate", "n"}});
    t.database.insert(listing, {{"RevenueID", "CS"}, {"ItemID", "GAUZE"}, {"FixRate", "N"}});
    t.database.insert(listing, {{"RevenueID", "PH"}, {"ItemID", "EPO"}, {"FixRate", "N"}});
    t.database.insert(listing, {{"RevenueID", "XR"}, {"ItemID", "CXR"}, {"FixRate", QVariant()}});
    struct Case {
        const char* revenue;
        const char* item;
        bool variable;
    } cases[] = {{"LB", "HBSAG", true}, {"LB", "CBC", false},  {"CS", "GAUZE", false},           {"PH", "EPO", false},
                 {"XR", "CXR", false},  {"LB", "NONE", false}, {"LB", "HBSAG' OR '1'='1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(shared::IsVariableRateItem(t.ctx, QString::fromLatin1(c.revenue), QString::fromLatin1(c.item)),
                  c.variable)
            << c.revenue << " " << c.item;
}

TEST_F(SurchargeRules, FirstRateFollowsTheRateMode)
{
    t.database.insert(QStringLiteral("BILLING..tbBillExamListing"),
                      {{"RevenueID", "LB"}, {"ItemID", "CBC"}, {"FirstRate", 250}, {"FirstRateG", 300.5}});
    t.conn().trace().setEnabled(true);
    sw.gIsAllowAssessmentRateG = false;
    EXPECT_EQ(shared::GetFirstRate(t.ctx, QStringLiteral("LB"), QStringLiteral("CBC")), Money(250));
    sw.gIsAllowAssessmentRateG = true;
    EXPECT_EQ(shared::GetFirstRate(t.ctx, QStringLiteral("LB"), QStringLiteral("CBC")),
              Money::fromString(QStringLiteral("300.5")).value());
    EXPECT_EQ(shared::GetFirstRate(t.ctx, QStringLiteral("LB"), QStringLiteral("NONE")), Money(0));
    const auto calls = t.conn().trace().matching(QStringLiteral("OPD_GetFirstRate"));
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls[0].values, (QVariantList{"LB", "CBC", "1"}));
    EXPECT_EQ(calls[1].values, (QVariantList{"LB", "CBC", "2"}));
}

TEST_F(SurchargeRules, SocializedPriceThroughTheInventoryFunction)
{
    t.database.insert(QStringLiteral("INVENTORY..tbinvent"),
                      {{"ItemID", "EPO4K"}, {"LocationID", "20"}, {"SocializedPrice", 812.5}});
    t.database.insert(QStringLiteral("INVENTORY..tbinvent"), {{"ItemID", "GAUZE"}, {"LocationID", "21"}});
    EXPECT_EQ(shared::GetSocializedPrice(t.ctx, QStringLiteral("20"), QStringLiteral("EPO4K"), QStringLiteral("5012B")),
              QStringLiteral("812.5"));
    EXPECT_EQ(shared::GetSocializedPrice(t.ctx, QStringLiteral("21"), QStringLiteral("GAUZE"), QStringLiteral("5012B")),
              QString());
    EXPECT_EQ(shared::GetSocializedPrice(t.ctx, QStringLiteral("20"), QStringLiteral("NONE"), QStringLiteral("5012B")),
              QString());
    // Inside a transaction too, with the function's database attached by the call.
    auto tx = t.conn().transaction();
    EXPECT_EQ(shared::GetSocializedPrice(t.ctx, QStringLiteral("20"), QStringLiteral("EPO4K"), QString()),
              QStringLiteral("812.5"));
}

} // namespace
