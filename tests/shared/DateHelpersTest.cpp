#include "shared/DateHelpers.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

const QString kMask = QStringLiteral("  /  /    ");

TEST(DateHelpersTest, ParseDateTextReadsMonthFirst)
{
    EXPECT_EQ(shared::parseDateText(QStringLiteral("03/02/2026")), QDate(2026, 3, 2));
    EXPECT_EQ(shared::parseDateText(QStringLiteral("3/2/2026")), QDate(2026, 3, 2));
    EXPECT_EQ(shared::parseDateText(QStringLiteral(" 12-31-1999 ")), QDate(1999, 12, 31));
    EXPECT_EQ(shared::parseDateText(QStringLiteral("2026/03/02")), QDate(2026, 3, 2));
    EXPECT_EQ(shared::parseDateText(QStringLiteral("2026-3-2")), QDate(2026, 3, 2));
    for (const char* bad : {"", "  /  /    ", "13/01/2026", "02/30/2026", "02/29/2025", "3/2", "2026", "3/2-2026",
                            "abc", "03/02/2026x", "1/1/99"})
        EXPECT_FALSE(shared::parseDateText(QString::fromUtf8(bad)).isValid()) << bad;
    EXPECT_TRUE(shared::parseDateText(QStringLiteral("02/29/2024")).isValid());
}

TEST(DateHelpersTest, IsDateInRange)
{
    struct Case {
        const char* date;
        const char* start;
        const char* end;
        bool result;
    };
    const Case cases[] = {
        {"03/02/2026", "", "03/02/2026", true}, // the blank start becomes the date itself
        {"03/01/2026", "", "03/02/2026", true},
        {"03/03/2026", "", "03/02/2026", false},
        {"03/02/2026", "03/01/2026", "03/05/2026", true},
        {"02/28/2026", "03/01/2026", "03/05/2026", false},
        {"03/06/2026", "03/01/2026", "03/05/2026", false},
        {"03/06/2026", "03/01/2026", "  /  /    ", true}, // the empty mask sets no upper limit
        {"01/01/1900", "  /  /    ", "  /  /    ", true},
        {"03/06/2026", "03/01/2026", "not a date", true},
        {"03/06/2026", "   ", "", true},
        {"12/31/1999", "", "01/01/2000", true}, // compared as yyyy/mm/dd, not as mm/dd/yyyy
        {"01/01/2000", "12/31/1999", "", true},
        {"01/01/2000", "", "12/31/1999", false},
        {"not a date", "", "", false},
        {"  /  /    ", "", "", false},
        {"02/30/2026", "01/01/2026", "12/31/2026", false},
    };
    for (const Case& c : cases) {
        const QString date = QString::fromUtf8(c.date), start = QString::fromUtf8(c.start),
                      end = QString::fromUtf8(c.end);
        EXPECT_EQ(shared::IsDateInRange(date, start, end, true), c.result) << c.date << " " << c.start << " " << c.end;
        EXPECT_EQ(shared::IsDateInRange(date, start, end, false), c.result) << "the flag does not count";
    }
}

TEST(DateHelpersTest, ComputeAgeOn)
{
    const QDate today(2026, 3, 2); // 2026 is no leap year
    struct Case {
        QString birth;
        int age;
    };
    const Case cases[] = {
        {today.addDays(-365).toString(QStringLiteral("MM/dd/yyyy")), 0}, // 365 / 365.25 rounds down
        {today.addDays(-366).toString(QStringLiteral("MM/dd/yyyy")), 1},
        {today.addDays(1).toString(QStringLiteral("MM/dd/yyyy")), -1},
        {today.toString(QStringLiteral("MM/dd/yyyy")), 0},
        {QStringLiteral("03/02/1961"), 64}, // 23741 days / 365.25 falls just short of 65
        {QStringLiteral("03/01/1961"), 65},
        {QStringLiteral("05/14/1961"), 64},
        {QStringLiteral("02/29/2024"), 2},
        {kMask, 0},
        {QString(), 0},
        {QStringLiteral("not a date"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::ComputeAgeOn(c.birth, today), c.age) << c.birth.toStdString();
}

TEST(DateHelpersTest, ComputeAgeCountsToTheServerDate)
{
    test::TestContext tc; // the server clock is pinned to 2026-03-02
    EXPECT_EQ(shared::ComputeAge(tc.ctx, QStringLiteral("03/01/1961"), QStringLiteral("01/01/1990")), 65);
    EXPECT_EQ(shared::ComputeAge(tc.ctx, QStringLiteral("03/03/2026")), -1);
    EXPECT_EQ(shared::ComputeAge(tc.ctx, kMask), 0);
}

} // namespace
