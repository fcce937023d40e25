// The schema templates the test fixtures copy, keyed by the scripts and the day.
#include "support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A run that crosses midnight has processes on both sides of it: a template built after
// midnight leaves the one of the day before (and after) in place for them, and removes only
// those of other days and other scripts.
TEST(TestTemplates, ATemplateBuiltAtMidnightLeavesTheNeighbouringDays)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    qputenv("HD_TEST_TEMPLATES", root.path().toLocal8Bit());
    const QString first = test::sharedTemplate(false);
    ASSERT_FALSE(first.isEmpty());
    const QString name = QFileInfo(first).fileName(); // yyyy-MM-dd-<scripts>-plain
    const QDate built = QDate::fromString(name.left(10), Qt::ISODate);
    ASSERT_TRUE(built.isValid()) << name.toStdString();
    const QString scripts = name.mid(10, name.size() - 10 - 6); // "-<scripts>"

    // Made as by other processes: the day before, two days before, the day after, other scripts.
    QDir dir(root.path());
    struct Other {
        QString name;
        int day;
        bool ours;
    };
    QList<Other> others;
    for (int d : {-2, -1, 1})
        for (const char* kind : {"-plain", "-demo"})
            others.append({built.addDays(d).toString(Qt::ISODate) + scripts + QLatin1String(kind), d, true});
    others.append({built.toString(Qt::ISODate) + QStringLiteral("-0000000000000000-plain"), 0, false});
    for (const Other& o : others)
        ASSERT_TRUE(dir.mkpath(o.name));
    ASSERT_TRUE(QDir(first).removeRecursively()); // built again, as on a day of its own

    const QString again = test::sharedTemplate(false);
    ASSERT_FALSE(again.isEmpty());
    const QDate now = QDate::fromString(QFileInfo(again).fileName().left(10), Qt::ISODate);
    for (const Other& o : others) {
        const bool kept = o.ours && qAbs(built.addDays(o.day).daysTo(now)) <= 1;
        EXPECT_EQ(dir.exists(o.name), kept) << o.name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(again));
    qunsetenv("HD_TEST_TEMPLATES");
}

} // namespace
