#include "core/DateText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// Every pattern, written by hand or left to Qt, gives what Qt's own toString gives.
TEST(DateText, PatternsAsQtWritesThem)
{
    const char* const patterns[] = {"MM/dd/yyyy", "M/d/yy", "dddd, MM/dd/yyyy", "ddd d MMM yyyy", "MMMM d, yyyy",
                                    "hh:mm AP", "h:mm ap", "MM/dd/yyyy hh:mm:ss AP", "HH:mm:ss", "H:m:s",
                                    "yyyy-MM-dd HH:mm", "dd.MM.yyyy", "",
                                    // left to Qt: quotes, letters and forms the hand-written path does not take
                                    "'Day' d", "yyyy-MM-ddTHH:mm", "hh:mm A", "hh:mm:ss.zzz", "y", "ddddd", "hh AP t"};
    const QDateTime moments[] = {
        {QDate(2026, 2, 1), QTime(0, 0)},       {QDate(2026, 2, 1), QTime(12, 5, 9)},
        {QDate(2026, 12, 29), QTime(13, 45)},   {QDate(2000, 1, 9), QTime(23, 59, 59)},
        {QDate(2024, 2, 29), QTime(11, 59, 1)}, {QDate(999, 7, 4), QTime(8, 0)}, // a year Qt writes its own way
    };
    for (const char* p : patterns) {
        const QString pattern = QString::fromLatin1(p);
        for (const QDateTime& at : moments) {
            SCOPED_TRACE(std::string(p) + " at " + at.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(core::formatDateTime(at, pattern), at.toString(pattern));
            EXPECT_EQ(core::formatDate(at.date(), pattern), at.date().toString(pattern));
        }
    }
    EXPECT_EQ(core::formatDateTime(QDateTime(), QStringLiteral("MM/dd/yyyy")), QString());
    EXPECT_EQ(core::formatDate(QDate(), QStringLiteral("MM/dd/yyyy")), QString());
}

} // namespace
