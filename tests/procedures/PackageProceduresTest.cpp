#include "db/Connection.h"
#include "db/Recordset.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The admission packages by code with their gross totals; the items of one
// in their order, the ninth value (the charge grid's Location) only when the
// station's number is given.
TEST(PackageProcedures, AdmissionPackagesAndTheirItems)
{
    test::TestDatabase db(true);
    const db::Recordset packages = db.conn().callProcedure("STATION", "sp_Get_AdmPackages", {15});
    QStringList listed;
    for (int r = 0; r < packages.recordCount(); ++r)
        listed << packages.at(r, 0).toString() + u'|' + packages.at(r, 1).toString() + u'|' +
                      packages.at(r, 2).toString();
    EXPECT_EQ(listed, QStringList({"AP361|DIALYSIS STARTER PACK|3212.50", "AP362|ANEMIA CARE PACK|3640.00",
                                   "AP363|MONTHLY LABORATORY PANEL|580.00"}));

    struct Case {
        QList<db::ProcArg> args;
        const char* ninth;
    };
    const Case cases[] = {{{QStringLiteral("AP361"), 15}, "DIALYSIS STARTER PACK"}, {{QStringLiteral("AP361")}, ""}};
    for (const Case& c : cases) {
        const db::Recordset items = db.conn().callProcedure("STATION", "sp_Get_ADMPackage_Items", c.args);
        ASSERT_EQ(items.recordCount(), 4);
        ASSERT_EQ(items.fieldCount(), 9);
        QStringList third;
        for (int col = 1; col < 9; ++col)
            third << items.at(2, col).toString();
        EXPECT_EQ(third, QStringList({"KU0003", "KU", "AV FISTULA NEEDLE G16", "2", "190", "200", "1", c.ninth}));
        EXPECT_EQ(items.at(0, 6).toString(), ""); // a service draws on no stock
        EXPECT_EQ(items.at(3, 7).toString(), "2");
    }
    EXPECT_TRUE(
        db.conn().callProcedure("STATION", "sp_Get_ADMPackage_Items", {QStringLiteral("X' OR '1'='1"), 15}).isEmpty());
}

// The breakdown nets a cancelled stock item out and leaves cancelled and
// reversed charging rows out.
TEST(PackageProcedures, BreakdownLeavesCancelledItemsOut)
{
    test::TestDatabase db(true);
    auto breakdown = [&] {
        const db::Recordset rs =
            db.conn().callProcedure("HEMODIALYSIS", "spKidney_GetPackageCharges",
                                    {QStringLiteral("5011B"), QStringLiteral("C3601K"), QStringLiteral("PK36H")});
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, 0).toString() + u'|' + rs.at(r, 2).toString() + u'|' + rs.at(r, 3).toString();
        return out;
    };
    EXPECT_EQ(breakdown(), QStringList({"1001|1|2500", "KM0001|2|2400", "KU0001|1|1850"}));
    db.conn().execute("UPDATE HEMODIALYSIS..tbHemoCharging SET CancelledBy = 'DEMO' WHERE RefNum = 'C3601K' "
                      "AND ItemID = '1001'");
    db.insert("INVENTORY..tbInvStockCard", {{"IdNum", "5011B"},
                                            {"ItemID", "KM0001"},
                                            {"RefNum", "C3601K"},
                                            {"PackageID", "PK36H"},
                                            {"Quantity", 2},
                                            {"Amount", -2400},
                                            {"TransType", "C"}});
    EXPECT_EQ(breakdown(), QStringList({"KU0001|1|1850"}));
}

} // namespace
