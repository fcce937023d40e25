#include "db/SqlTexts.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The values a gathered text was sent with come back as the same values, of the same types,
// for the plan check to send them again.
TEST(SqlTexts, ValuesComeBackAsTheyWereSent)
{
    const QVariantList values{QString(),
                              QStringLiteral("MUÑOZ 'x' %_"),
                              42,
                              qlonglong(1) << 40,
                              2.75,
                              true,
                              QDate(2026, 3, 2),
                              QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15, 250)),
                              QByteArray("\x00\x01\xff", 3),
                              QVariant()};
    for (const QVariant& v : values) {
        const QVariant back = db::sqltexts::valueFromJson(db::sqltexts::valueToJson(v));
        EXPECT_EQ(back.isNull(), v.isNull()) << qPrintable(v.toString());
        EXPECT_EQ(back.typeId(), v.typeId()) << qPrintable(v.toString());
        EXPECT_EQ(back, v) << qPrintable(v.toString());
    }
}

} // namespace
