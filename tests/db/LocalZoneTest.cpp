#include "db/LocalZone.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Dates and times around the zones' changes of offset, the ends of the fast span and
// days that do not exist everywhere.
void expectSameAsQDateTime()
{
    const char* const days[] = {"1899-12-31", "1900-01-01", "1970-01-01", "1978-03-22", "1978-09-21",
                                "1990-06-15", "2000-02-29", "2021-03-14", "2021-11-07", "2026-03-29",
                                "2026-10-25", "2026-12-29", "2199-12-31", "2200-01-01", "2400-06-30"};
    const QTime times[] = {QTime(0, 0),  QTime(0, 30),           QTime(1, 30),
                           QTime(2, 30), QTime(12, 34, 56, 789), QTime(23, 59, 59, 999)};
    for (const char* day : days) {
        const QDate d = QDate::fromString(QString::fromLatin1(day), Qt::ISODate);
        ASSERT_TRUE(d.isValid()) << day;
        const QDateTime start = db::localStartOfDay(d);
        EXPECT_EQ(start, d.startOfDay()) << day;
        EXPECT_EQ(start.timeSpec(), d.startOfDay().timeSpec()) << day;
        for (const QTime& t : times) {
            const QDateTime expected(d, t);
            const QDateTime got = db::localDateTime(d, t);
            const std::string label = std::string(day) + " " + t.toString(Qt::ISODateWithMs).toStdString();
            EXPECT_EQ(got.isValid(), expected.isValid()) << label;
            EXPECT_EQ(got, expected) << label;
            EXPECT_EQ(got.timeSpec(), expected.timeSpec()) << label;
            EXPECT_EQ(got.offsetFromUtc(), expected.offsetFromUtc()) << label;
            EXPECT_EQ(got.toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs)) << label;
        }
    }
}

} // namespace

// Run in a child process per zone, as the local zone is read once per process.
TEST(LocalZoneChild, TheValuesAreThoseOfQDateTime)
{
    if (!qEnvironmentVariableIsSet("HD_LOCAL_ZONE_CHILD"))
        GTEST_SKIP() << "run by LocalZone.MatchesQDateTimeInEveryZone";
    db::readLocalZoneOnce();
    expectSameAsQDateTime();
}

TEST(LocalZone, MatchesQDateTimeInEveryZone)
{
    expectSameAsQDateTime(); // the machine's own zone
    for (const char* zone : {"UTC", "Asia/Manila", "America/New_York", "Europe/London", "Australia/Lord_Howe"}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        env.insert(QStringLiteral("HD_LOCAL_ZONE_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=LocalZoneChild.*"), QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(child.waitForFinished(60000)) << zone;
        EXPECT_EQ(child.exitCode(), 0) << zone << "\n" << child.readAll().toStdString();
    }
}
