// The embedded procedures of the older assessment's save and print.

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

void call(test::TestDatabase& d, const char* name, const QList<db::ProcArg>& args)
{
    d.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QString::fromLatin1(name), args);
}

} // namespace

TEST(OlderAssessmentProcedures, AssessmentLineIsStoredWithTheCashAssessments)
{
    test::TestDatabase d;
    call(d, "spKidney_Assessment",
         {"KS-7", "O'BRIEN, ANA", "1001", "KS", "1.5", "4200.00", "KS", "DEMO", "260140", "10020031", "", "0", "D010",
          "DR. VILLAREAL,ROMEO"});
    call(d, "spKidney_Assessment",
         {"KS-7", "O'BRIEN, ANA", "KU0001", "KU", "1", "1800.00", "KS", "DEMO", "260140", "10020031", "PK01", "3000",
          "D010", "DR. VILLAREAL,ROMEO"});
    const db::Recordset rs = d.conn().query(
        "SELECT TransNum, Refnum, PatientName, ItemID, RevenueID, Quantity, Amount, IdNum, HospNum, DoctorID, "
        "DoctorName, PackageCode, TransDate FROM BILLING..tbCashAssessment ORDER BY TransNum");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.at(0, "TransNum").toInt(), 1);
    EXPECT_EQ(rs.at(1, "TransNum").toInt(), 2);
    EXPECT_EQ(rs.at(0, "PatientName").toString(), "O'BRIEN, ANA");
    EXPECT_DOUBLE_EQ(rs.at(0, "Quantity").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(rs.at(0, "Amount").toDouble(), 4200);
    EXPECT_EQ(rs.at(0, "IdNum").toString(), "260140");
    EXPECT_EQ(rs.at(0, "HospNum").toString(), "10020031");
    EXPECT_EQ(rs.at(0, "DoctorID").toString(), "D010");
    EXPECT_TRUE(rs.at(0, "PackageCode").isNull());
    EXPECT_EQ(rs.at(1, "PackageCode").toString(), "PK01");
    EXPECT_EQ(rs.at(0, "TransDate").toDateTime(), test::TestDatabase::pinnedNow());
}

TEST(OlderAssessmentProcedures, PrintRowsTakeThePackageOfTheirOwnLine)
{
    test::TestDatabase d;
    // The same item twice (two packages may hold it): each dump completes the line just added.
    call(d, "spKidney_GlobalDumpChargeSlip", {"KU0001", "DIALYZER", "1", "1800.00", "1800.00", "DEMO"});
    call(d, "spkidney_DumpChargeSlip", {"KU0001", "DIALYZER", "1", "1800.00", "PK01", "PACKAGE ONE", "3000"});
    call(d, "spKidney_GlobalDumpChargeSlip", {"KU0001", "DIALYZER", "2", "1800.00", "3600.00", "DEMO"});
    call(d, "spkidney_DumpChargeSlip", {"KU0001", "DIALYZER", "2", "3600.00", "PK02", "PACKAGE TWO", "2500.5"});
    call(d, "spKidney_GlobalDumpChargeSlip", {"MDD010", "(PF) DR. VILLAREAL, ROMEO", "", "", "1500.00", "DEMO"});
    call(d, "spkidney_DumpChargeSlip", {"MDD010", "(PF) DR. VILLAREAL, ROMEO", "", "1500.00", "", "", "0"});
    const db::Recordset rs =
        d.conn().query("SELECT ItemCode, Quantity, Price, Amount, PackageCode, PackageName, PackageAmount, EmployeeID "
                       "FROM HEMODIALYSIS..tbkidneychargeprint ORDER BY rowid");
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.at(0, "PackageCode").toString(), "PK01");
    EXPECT_DOUBLE_EQ(rs.at(0, "PackageAmount").toDouble(), 3000);
    EXPECT_EQ(rs.at(1, "PackageCode").toString(), "PK02");
    EXPECT_DOUBLE_EQ(rs.at(1, "PackageAmount").toDouble(), 2500.5);
    EXPECT_DOUBLE_EQ(rs.at(1, "Amount").toDouble(), 3600);
    EXPECT_TRUE(rs.at(2, "Quantity").isNull()); // a doctor's fee has neither quantity nor price
    EXPECT_TRUE(rs.at(2, "Price").isNull());
    EXPECT_DOUBLE_EQ(rs.at(2, "Amount").toDouble(), 1500);
    EXPECT_EQ(rs.at(2, "PackageCode").toString(), "");
    EXPECT_EQ(rs.at(2, "EmployeeID").toString(), "DEMO");
}
