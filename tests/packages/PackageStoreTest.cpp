#include "components/session/SessionContext.h"
#include "db/Error.h"
#include "shared/ProcedureBuilders.h"
#include "shared/clsBuildPack.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using shared::BuildPackageRow;
using shared::clsBuildPack;

namespace {

// The store over the demo data (packages HP1, HMO 3200, and HP2, NON-HMO).
class PackageStore : public ::testing::Test {
protected:
    test::TestContext tc{true};
    clsBuildPack& store = clsBuildPack::instance(tc.ctx);
    components::SessionContext& session = components::SessionContext::instance(tc.ctx);

    void SetUp() override { tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO"); }
    void header(const QString& type, const QString& name, const QString& amount)
    {
        session.strPackageType(type);
        session.strPackageName(name);
        session.strPackageAmount(amount);
    }
    // The stored rows of a code, one text per row in the order written.
    QStringList stored(const QString& code)
    {
        const db::Recordset rs = tc.conn().query(
            QStringLiteral("SELECT PackageCode, Itemid, Revenueid, Quantity, Amount, UserID, ItemDescription, "
                           "PackageType, PackageName, PackageAmount FROM HEMODIALYSIS..tbhemopackage "
                           "WHERE PackageCode = ? ORDER BY rowid"),
            {code});
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList v;
            for (int c = 0; c < 10; ++c)
                v << rs.at(r, c).toString();
            out << v.join(u'|');
        }
        return out;
    }
};

const QList<BuildPackageRow> kTwoItems = {
    {"HD", "HD01", "HEMODIALYSIS TREATMENT", "1", "2500.00"},
    {"", "", "", "", "75.00"}, // no department: not an item
    {"KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "2", "2500.00"},
};

} // namespace

TEST_F(PackageStore, ProcedureCallsCarryTheirValuesInOrderWithTheSignedInEmployee)
{
    const shared::ProcedureCall build =
        store.spBuildPackage("P'1", "I1", "HD", "2", "10.00", "SOMEONE", "IT'S", "1", "NAME", "10.00");
    EXPECT_EQ(build.name, "spKidney_BuildPackage");
    EXPECT_EQ(build.database.toUpper(), "HEMODIALYSIS");
    EXPECT_EQ(build.values, QStringList({"P'1", "I1", "HD", "2", "10.00", "DEMO", "IT'S", "1", "NAME", "10.00"}));
    const shared::ProcedureCall update =
        store.spUpdatePackage("P1", "I2", "HD", "2", "10.00", "X", "D", "I1", "0", "NAME", "0.00");
    EXPECT_EQ(update.name, "spKidney_UpdatePackage");
    EXPECT_EQ(update.values, QStringList({"P1", "I2", "HD", "2", "10.00", "DEMO", "D", "I1", "0", "NAME", "0.00"}));
}

TEST_F(PackageStore, SaveWritesEveryItemRowWithTheSessionHeader)
{
    struct Case {
        const char* type;
        const char* amount;
        const char* storedAmount;
    };
    // A NON-HMO package keeps no package amount, whatever the box showed.
    const Case cases[] = {{"1", "5000.00", "5000"}, {"0", "5000.00", "0"}};
    int n = 0;
    for (const Case& c : cases) {
        const QString code = QStringLiteral("Q'%1").arg(++n);
        header(c.type, "O'NEIL'S PACK", c.amount);
        QString ref;
        tc.messages.clear();
        ASSERT_TRUE(store.SaveBuildPackage(ref, code, kTwoItems));
        EXPECT_EQ(ref, code);
        const QString tail = QStringLiteral("|%1|O'NEIL'S PACK|%2").arg(c.type, c.storedAmount);
        EXPECT_EQ(stored(code), QStringList({code + "|HD01|HD|1|2500|DEMO|HEMODIALYSIS TREATMENT" + tail,
                                             code + "|KM0001|KM|2|2500|DEMO|EPOETIN ALFA 4000 IU/ML INJ" + tail}));
        EXPECT_EQ(tc.messages.texts(), QStringList({"Package Successfully Saved"}));
        EXPECT_EQ(tc.messages.last().title, "Input Check");
    }
}

TEST_F(PackageStore, RefusedSavesWriteNothing)
{
    header("1", "NEW", "100.00");
    const int before = tc.database.count("HEMODIALYSIS..tbhemopackage");
    struct Case {
        const char* code;
        QList<BuildPackageRow> rows;
        const char* text;
        const char* title;
        ui::Icon icon;
    };
    const Case cases[] = {
        {"N1", {{"", "", "", "", "100.00"}}, "There is no package item to save.", "Input Check", ui::Icon::Warning},
        {"N1", {}, "There is no package item to save.", "Input Check", ui::Icon::Warning},
        {"N1",
         {{"HD", "HD01", "HEMODIALYSIS TREATMENT", "1", "2500.00"}, {"KU", "KU0001", "DIALYZER F8 HPS", "0", "0.00"}},
         "Please enter the quantity for the exam DIALYZER F8 HPS.",
         "Assessment",
         ui::Icon::Warning},
        {"N1",
         {{"HD", "HD01", "X", "1", "ABC"}},
         "Please enter the quantity for the exam X.",
         "Assessment",
         ui::Icon::Warning},
        {"", kTwoItems, "Input Package Code...", "Hemodialysis", ui::Icon::Information},
        {"HP1", kTwoItems, "Package Code Already Exist!", "Input Check", ui::Icon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tc.messages.clear();
        QString ref;
        EXPECT_FALSE(store.SaveBuildPackage(ref, QString::fromLatin1(c.code), c.rows));
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, c.text);
        EXPECT_EQ(tc.messages.last().title, c.title);
        EXPECT_EQ(tc.messages.last().icon, c.icon);
        EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbhemopackage"), before);
        EXPECT_FALSE(tc.conn().inTransaction());
    }
    // The edit tab's save refuses the same grids and keeps the stored package.
    tc.messages.clear();
    QString hp1 = QStringLiteral("HP1");
    EXPECT_FALSE(store.SaveADDPackage(hp1, {{"", "", "", "", ""}}, true));
    EXPECT_EQ(tc.messages.last().text, "There is no package item to save.");
    EXPECT_EQ(stored("HP1").size(), 2);
}

TEST_F(PackageStore, AFailingLastRowLeavesNothingWritten)
{
    tc.conn().execute(
        QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON tbhemopackage WHEN NEW.Itemid = 'BOOM' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    header("1", "PACK", "100.00");
    QList<BuildPackageRow> rows = kTwoItems;
    rows.append({"HD", "BOOM", "FAILS", "1", "10.00"});
    tc.messages.clear();
    QString ref;
    EXPECT_THROW(store.SaveBuildPackage(ref, "NEW1", rows), db::Error);
    EXPECT_TRUE(stored("NEW1").isEmpty());
    // Replacing a stored package: its rows stay as they were.
    QString hp1 = QStringLiteral("HP1");
    const QStringList before = stored("HP1");
    EXPECT_THROW(store.SaveADDPackage(hp1, rows, true), db::Error);
    EXPECT_EQ(stored("HP1"), before);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << "no confirmation before the commit";
    EXPECT_FALSE(tc.conn().inTransaction());
}

TEST_F(PackageStore, AddReplacesAndUpdateChangesTheRowOfTheOldItem)
{
    header("0", "HEMO WITH EPO", "0.00");
    QString hp2 = QStringLiteral("HP2");
    ASSERT_TRUE(store.SaveADDPackage(hp2, {{"KU", "KU0002", "BLOOD LINES SET", "1", "680.00"}}, true));
    EXPECT_EQ(tc.messages.last().text, "Package Successfully Added");
    EXPECT_EQ(stored("HP2"), QStringList({"HP2|KU0002|KU|1|680|DEMO|BLOOD LINES SET|0|HEMO WITH EPO|0"}));

    ASSERT_TRUE(store.SaveUpdatePackage(hp2, {{"KU", "KU0003", "AV FISTULA NEEDLE G16", "4", "380.00"}}, "KU0002"));
    EXPECT_EQ(tc.messages.last().text, "Package Successfully Updated");
    EXPECT_EQ(stored("HP2"), QStringList({"HP2|KU0003|KU|4|380|DEMO|AV FISTULA NEEDLE G16|0|HEMO WITH EPO|0"}));
}

TEST_F(PackageStore, LoadBuildPackageGivesTheHeaderAndUnitPrices)
{
    tc.database.insert("HEMODIALYSIS..tbhemopackage", {{"Revenueid", "MD"},
                                                       {"Itemid", "D010"},
                                                       {"ItemDescription", "(PF) DR. VILLAREAL, ROMEO"},
                                                       {"Quantity", 0},
                                                       {"Amount", 750},
                                                       {"PackageName", "BASIC HEMO PACKAGE"},
                                                       {"PackageCode", "HP1"},
                                                       {"PackageAmount", 3200},
                                                       {"PackageType", 1}});
    tc.database.insert("HEMODIALYSIS..tbhemopackage", {{"Revenueid", "KM"},
                                                       {"Itemid", "KM0004"},
                                                       {"ItemDescription", "CALCIUM"},
                                                       {"Quantity", 3},
                                                       {"Amount", 100},
                                                       {"PackageName", "BASIC HEMO PACKAGE"},
                                                       {"PackageCode", "HP1"},
                                                       {"PackageAmount", 3200},
                                                       {"PackageType", 1}});
    const shared::BuildPackageLoad load = store.LoadBuildPackage("HP1");
    ASSERT_TRUE(load.found);
    EXPECT_EQ(load.packageType, "1");
    EXPECT_EQ(load.packageName, "BASIC HEMO PACKAGE");
    EXPECT_EQ(load.packageAmount, "3200.00");
    ASSERT_EQ(load.rows.size(), 4);
    EXPECT_EQ(load.rows[1].department, "KU");
    EXPECT_EQ(load.rows[1].unitPrice, "700");
    EXPECT_EQ(load.rows[2].unitPrice, "750"); // quantity 0: the price is the amount
    EXPECT_EQ(load.rows[2].quantity, "0");
    EXPECT_EQ(load.rows[3].unitPrice, "33.3333333333333");

    EXPECT_FALSE(store.LoadBuildPackage("NONE").found);
    EXPECT_TRUE(store.ValidateCode("HP2"));
    EXPECT_FALSE(store.ValidateCode("HP'9"));
    store.LocationID = QStringLiteral("kept");
    EXPECT_FALSE(store.GetLocationID("ZZ"));
    EXPECT_EQ(store.LocationID, "kept");
    EXPECT_TRUE(store.GetLocationID("KM"));
    EXPECT_EQ(store.LocationID, "199");
    EXPECT_TRUE(store.GetLocationID("HD"));
    EXPECT_EQ(store.LocationID, "");
}
