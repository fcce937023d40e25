#include "patients/PatientListCells.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(PatientListCells, DatesFromEitherBackendReadAlike)
{
    const QDate day(2026, 1, 6);
    const struct {
        const char* what;
        QVariant value;
        const char* text;
    } cases[] = {
        // As QODBC hands over SQL Server's datetime (local time, milliseconds kept).
        {"morning", QDateTime(day, QTime(9, 0, 0, 0)), "01/06/2026 09:00 AM"},
        {"seconds and milliseconds dropped", QDateTime(day, QTime(13, 5, 59, 997)), "01/06/2026 01:05 PM"},
        {"midnight", QDateTime(day, QTime(0, 0)), "01/06/2026 12:00 AM"},
        {"noon", QDateTime(QDate(2026, 12, 31), QTime(12, 0)), "12/31/2026 12:00 PM"},
        {"date column", day, "01/06/2026"},
        {"Null datetime", QVariant(QMetaType::fromType<QDateTime>()), ""},
        {"Null", QVariant(), ""},
        // As the embedded procedure returns them: already text.
        {"embedded text", QStringLiteral("02/10/2026 01:05 PM"), "02/10/2026 01:05 PM"},
        {"empty text", QStringLiteral(""), ""},
        {"other text", QStringLiteral("I"), "I"},
        {"number", 42, "42"},
    };
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Spanish), QLocale(QLocale::Filipino)}) {
        QLocale::setDefault(locale); // AM and PM whatever the workstation's language
        for (const auto& c : cases)
            EXPECT_EQ(patients::listCellText(c.value), QString::fromUtf8(c.text))
                << c.what << " in " << locale.name().toStdString();
    }
    QLocale::setDefault(previous);
}

} // namespace
