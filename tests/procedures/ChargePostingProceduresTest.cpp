#include "db/Connection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A charge of the older windows: one charging row of the unit, described by
// the doctor for a doctor's fee and by its department otherwise; a request of
// the unit: one pending row of the ward log book.
TEST(ChargePostingProcedures, AChargeIsOneChargingRowAndARequestOnePendingWardRow)
{
    test::TestDatabase db(true);
    struct Case {
        const char* dept;
        const char* item;
        const char* type;
        const char* description;
    };
    const Case cases[] = {{"MD", "D010", "P", "DR. ROMEO VILLAREAL"}, {"KS", "1001", "D", "KIDNEY SERVICE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dept);
        db.conn().callProcedure(QStringLiteral("STATION"), QStringLiteral("spGlobal_SaveCharges"),
                                {QStringLiteral("O"), QStringLiteral("5001B"), QStringLiteral("10020333"),
                                 QStringLiteral("C9001K"), QString::fromLatin1(c.dept), QString::fromLatin1(c.item),
                                 QStringLiteral("2"), QStringLiteral("1500.50"), QStringLiteral("D010"),
                                 QStringLiteral("O'BRIEN"), QStringLiteral("OPD"), QString::fromLatin1(c.type),
                                 QString()});
        const db::Recordset rs = db.conn().query(
            QStringLiteral("SELECT HospNum, Description, Quantity, Amount, UserID, PatientType, Status, DoctorID, "
                           "RoomID, ChargeType, TransDate FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND "
                           "RevenueID = ?"),
            {QStringLiteral("C9001K"), QString::fromLatin1(c.dept)});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("HospNum")), QStringLiteral("10020333"));
        EXPECT_EQ(rs.text(QStringLiteral("Description")), QString::fromLatin1(c.description));
        EXPECT_EQ(rs.value(QStringLiteral("Quantity")).toDouble(), 2);
        EXPECT_EQ(rs.value(QStringLiteral("Amount")).toDouble(), 1500.5);
        EXPECT_EQ(rs.text(QStringLiteral("UserID")), QStringLiteral("O'BRIEN"));
        EXPECT_EQ(rs.text(QStringLiteral("PatientType")), QStringLiteral("O"));
        EXPECT_EQ(rs.text(QStringLiteral("Status")), QString());
        EXPECT_EQ(rs.text(QStringLiteral("ChargeType")), QString::fromLatin1(c.type));
        EXPECT_EQ(db::toDateTime(rs.value(QStringLiteral("TransDate"))), test::TestDatabase::pinnedNow());
    }

    db.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SaveRequest"),
                            {QStringLiteral("5001B"), QStringLiteral("10020333"), QStringLiteral("KS4242"),
                             QStringLiteral("KS"), QStringLiteral("1001"), QStringLiteral("2900"),
                             QStringLiteral("D010"), QStringLiteral("O"), QStringLiteral("OPD"),
                             QStringLiteral("NURSE")});
    const db::Recordset rs =
        db.conn().query(QStringLiteral("SELECT hospnum, RevenueID, ItemID, ItemName, Quantity, Amount, Requestdate, "
                                       "RequestBy, RecordStatus FROM STATION..tbNurseLogBook WHERE RequestNum = ?"),
                        {QStringLiteral("KS4242")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("ItemID")), QStringLiteral("1001"));
    EXPECT_EQ(rs.text(QStringLiteral("ItemName")), QStringLiteral("KIDNEY SERVICE"));
    EXPECT_EQ(rs.value(QStringLiteral("Amount")).toDouble(), 2900);
    EXPECT_EQ(rs.text(QStringLiteral("RequestBy")), QStringLiteral("NURSE"));
    EXPECT_EQ(rs.text(QStringLiteral("RecordStatus")), QString());
    EXPECT_EQ(db::toDateTime(rs.value(QStringLiteral("Requestdate"))), test::TestDatabase::pinnedNow());
}

} // namespace
