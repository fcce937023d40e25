#include "db/Connection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The diet change: one row of the changes, and the admission's current diet
// where the admission has a row.
TEST(AppendDiet, RecordsTheChangeAndTheAdmissionsDiet)
{
    test::TestDatabase db(true);
    const QDateTime at(QDate(2026, 3, 2), QTime(14, 5, 9));
    struct Case {
        const char* admission;
        const char* extraMeal;
        QVariant currentDiet; // tbpatient2 afterwards
    };
    const Case cases[] = {{"260140", "Y", QStringLiteral("08")}, {"5001B", "", QVariant()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.admission);
        db.conn().callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_AppendDiet"),
                                {QString::fromLatin1(c.admission), QStringLiteral("10020031"), QStringLiteral("08"), at,
                                 QStringLiteral("O'BRIEN'S \"NO SALT\""), QStringLiteral("DELIA DEMONSTRATOR"),
                                 QString::fromLatin1(c.extraMeal)});
        const db::Recordset rs = db.conn().query(
            QStringLiteral("SELECT HospNum, DietID, DietDate, Remarks, UserName, ExtraMeal FROM STATION..tbNurseDiet "
                           "WHERE IDNum = ?"),
            {QString::fromLatin1(c.admission)});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("DietID")), QStringLiteral("08"));
        EXPECT_EQ(db::toDateTime(rs.value(QStringLiteral("DietDate"))), at);
        EXPECT_EQ(rs.text(QStringLiteral("Remarks")), QStringLiteral("O'BRIEN'S \"NO SALT\""));
        EXPECT_EQ(rs.text(QStringLiteral("UserName")), QStringLiteral("DELIA DEMONSTRATOR"));
        EXPECT_EQ(rs.text(QStringLiteral("ExtraMeal")), QString::fromLatin1(c.extraMeal));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbpatient2 WHERE idnum = ?"),
                            {QString::fromLatin1(c.admission)}),
                  c.currentDiet);
    }
    // The other admissions keep their diets.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbpatient2 WHERE idnum = '260143'")),
              QStringLiteral("07"));
}

} // namespace
