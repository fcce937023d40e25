#include "db/Connection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

db::Recordset verify(test::TestDatabase& db, const char* item)
{
    return db.conn().callProcedure(
        QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_VerifyCharges"),
        {QStringLiteral("5007B"), QString::fromLatin1(item), QStringLiteral("C3101K"), QStringLiteral("KS")});
}

// The demo's slip C3101K of 5007B holds the service 1001 (2,900) of request KS3101.
TEST(ChargeCancellationProcedures, TheReversalBringsTheNetToZeroOnlyWhenMarkedC)
{
    test::TestDatabase db(true);
    EXPECT_TRUE(verify(db, "NOSUCH").isEmpty());
    EXPECT_DOUBLE_EQ(verify(db, "1001").value(QStringLiteral("Amount")).toDouble(), 2900);

    auto update = [&](const char* mark) {
        db.conn().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spHemo_UpdateCharging"),
                                {QStringLiteral("10020459"), QStringLiteral("5007B"), QStringLiteral("1001"),
                                 QStringLiteral("2900"), QStringLiteral("1"), QStringLiteral("03/02/2026 09:30:00 AM"),
                                 QStringLiteral("KS"), QStringLiteral("DEMO"), QStringLiteral("O"),
                                 QString::fromLatin1(mark), QString(), QStringLiteral("C3101K"), QString()});
    };
    update("X"); // anything but "C" changes nothing
    EXPECT_DOUBLE_EQ(verify(db, "1001").value(QStringLiteral("Amount")).toDouble(), 2900);
    update("C");
    EXPECT_DOUBLE_EQ(verify(db, "1001").value(QStringLiteral("Amount")).toDouble(), 0);
    EXPECT_EQ(db.scalar("SELECT Quantity || '|' || Status || '|' || RequestNum || '|' || substr(TransDate, 1, 19) FROM "
                        "HEMODIALYSIS..tbHemoCharging WHERE RefNum = 'C3101K' AND ItemID = '1001' AND Amount < 0")
                  .toString(),
              "-1|C|KS3101|" + test::TestDatabase::pinnedNow().toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(db.scalar("SELECT RecordStatus FROM STATION..tbNurseLogBook WHERE RequestNum = 'KS3101'").toString(),
              "R");
    EXPECT_EQ(db.scalar("SELECT RecordStatus FROM STATION..tbNurseLogBook WHERE RequestNum = 'KS3102'").toString(), "");

    // The request: its lines, then revoked in both log books.
    const db::Recordset lines = db.conn().callProcedure(
        QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_LoadRequest"), {QStringLiteral("KS3102")});
    ASSERT_EQ(lines.recordCount(), 2);
    EXPECT_EQ(lines.text(QStringLiteral("PatientName")), "DELA ROSA, CARMELITA ORTIZ");
    db.conn().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_CancelRequest"),
                            {QStringLiteral("KS3102")});
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = 'KS3102' AND "
                        "RecordStatus = 'R'")
                  .toInt(),
              1);
    EXPECT_EQ(db.scalar("SELECT RecordStatus FROM STATION..tbNurseLogBook WHERE RequestNum = 'KS3102'").toString(),
              "R");
}

} // namespace
