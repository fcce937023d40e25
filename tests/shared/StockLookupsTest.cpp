#include "shared/StockLookups.h"
#include "db/Error.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A server connection that records what it is sent and answers every query with one count.
class RecordingServer : public db::Connection {
public:
    QDateTime serverNow() override { return {}; }
    db::Backend backend() const override { return db::Backend::SqlServer; }
    QString connectionString() const override { return {}; }
    QStringList sent;
    QVariantList bound;

protected:
    db::Recordset doQuery(const QString& sql, const QVariantList& params, int) override
    {
        sent.append(sql);
        bound += params;
        return db::Recordset({"ParamCount"}, {{13}});
    }
    int doExecute(const QString& sql, const QVariantList&) override
    {
        sent.append(sql);
        return 0;
    }
    db::Recordset doCall(const QString& database, const QString& name, const QList<db::ProcArg>&) override
    {
        sent.append(database + ".." + name);
        return {};
    }
    void doBegin(int, db::TransactionMode) override {}
    void doCommit(int) override {}
    void doRollback(int) override {}
};

class StockLookupsTest : public ::testing::Test {
protected:
    test::TestContext tc;
};

TEST_F(StockLookupsTest, InventoryTypeFallsBackOnTheStockCardRevenue)
{
    auto& d = tc.database;
    d.insert("INVENTORY..tbInvLocation", {{"LocationID", "20"}, {"InventoryType", " P "}});
    d.insert("INVENTORY..tbInvLocation", {{"LocationID", "21"}, {"InventoryType", " "}});
    d.insert("INVENTORY..tbInvLocation", {{"LocationID", "22"}, {"InventoryType", QVariant()}});
    d.insert("INVENTORY..tbInvLocation", {{"LocationID", "23"}, {"InventoryType", ""}});
    d.insert("INVENTORY..tbInvLocation", {{"LocationID", "24"}, {"InventoryType", ""}});
    d.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "CS"}, {"LocationID", "21"}, {"StockCardRevenueID", "CS"}});
    d.insert("BUILD_FILE..tbCoRevenueCode", {{"RevenueID", "PH"}, {"LocationID", "22"}, {"StockCardRevenueID", "PH"}});
    d.insert("BUILD_FILE..tbCoRevenueCode",
             {{"RevenueID", "XX"}, {"LocationID", "24"}, {"StockCardRevenueID", QVariant()}});
    struct Case {
        QString location, expected;
    };
    const QList<Case> cases = {
        {" 20 ", " P "}, // the stored type as read, blanks included
        {"21", "C"},     // blank type, central-supply stock card
        {"22", "P"},     // Null type, pharmacy stock card
        {"23", ""},      // no revenue row: the blank value read
        {"24", ""},      // a revenue row without a stock card
        {"99", ""},      // unknown location
    };
    for (const auto& k : cases)
        EXPECT_EQ(shared::GetInventoryType(tc.ctx, k.location), k.expected) << k.location.toStdString();
    EXPECT_EQ(shared::GetStockCardRevenueID(tc.ctx, " 22"), "PH");
    EXPECT_EQ(shared::GetStockCardRevenueID(tc.ctx, "24"), "");
    EXPECT_EQ(shared::GetStockCardRevenueID(tc.ctx, "99"), "");
}

TEST_F(StockLookupsTest, CreditMemoExists)
{
    tc.database.insert("INVENTORY..tbInvStockCard", {{"IdNum", "700001"}, {"CreditMemoNum", "CM0042"}});
    EXPECT_TRUE(shared::CreditMemoExists(tc.ctx, " CM0042 "));
    EXPECT_FALSE(shared::CreditMemoExists(tc.ctx, "CM0043"));
}

TEST_F(StockLookupsTest, CreditMemoLinesAreAppendedAndErased)
{
    const QString description = QString(120, u'X').replace(0, 5, "EPO '");
    shared::AppendCreditMemo(tc.ctx, "N01", "CM0042", description, 2.5, core::Money::fromRaw(-1234500), "C1500K", 0,
                             "700001");
    shared::AppendCreditMemo(tc.ctx, "N01", "CM0042", "HEPARIN", 1, core::Money(10), "C1501K", 0, "700001");
    shared::AppendCreditMemo(tc.ctx, "N01", "CM0042", "OTHER ADMISSION", 1, core::Money(10), "C1501K", 0, "700002");
    ASSERT_EQ(tc.database.count("INVENTORY..tbInvCreditMemo"), 3);

    auto& d = tc.database;
    const QString first = "SELECT %1 FROM INVENTORY..tbInvCreditMemo WHERE ChargeSlip = 'C1500K'";
    EXPECT_EQ(d.scalar(first.arg("Description")).toString(), description.left(90)); // cut to 90
    EXPECT_EQ(d.scalar(first.arg("Quantity")).toDouble(), 2.5);
    EXPECT_EQ(d.scalar(first.arg("Amount")).toDouble(), -123.45);
    EXPECT_EQ(d.scalar(first.arg("UserID")).toString(), "N01");
    EXPECT_EQ(d.scalar(first.arg("IdNum")).toString(), "700001");
    EXPECT_EQ(d.scalar(first.arg("QtyIssued")).toInt(), 0);

    shared::EraseCreditMemo(tc.ctx, "N01", "700001", "CM0042");
    EXPECT_EQ(tc.database.count("INVENTORY..tbInvCreditMemo"), 1);
    EXPECT_EQ(d.scalar("SELECT IdNum FROM INVENTORY..tbInvCreditMemo").toString(), "700002");
}

TEST_F(StockLookupsTest, ProcParamCountTouchesNoDatabaseSetting)
{
    tc.conn().trace().setEnabled(true);
    EXPECT_EQ(shared::GetProcParamCount(tc.ctx, "INVENTORY", "Pharma_AppendCM"), 8);
    EXPECT_EQ(shared::GetProcParamCount(tc.ctx, "inventory", "pharma_erasecm"), 3);
    EXPECT_EQ(shared::GetProcParamCount(tc.ctx, "STATION", "sp_Nurse_Get_PatientType"), 2);
    EXPECT_EQ(shared::GetProcParamCount(tc.ctx, "STATION", "sp_Nurse_NoSuchProcedure"), 0);
    EXPECT_EQ(shared::GetProcParamCount(tc.ctx, "HEMODIALYSIS", "Pharma_AppendCM"), 0); // another database's
    EXPECT_TRUE(tc.conn().trace().entries().isEmpty());
    EXPECT_EQ(tc.conn().defaultDatabase(), "HEMODIALYSIS");
}

TEST(ProcParamCountOnTheServer, ReadsTheNamedCatalogueWithoutSwitchingDatabase)
{
    RecordingServer server;
    core::AppContext ctx;
    ctx.session.gConnection = &server;
    EXPECT_EQ(shared::GetProcParamCount(ctx, "STATION", "sp_Nurse_Save_CreditMemo_CommunicationFile"), 13);
    ASSERT_EQ(server.sent.size(), 1);
    EXPECT_FALSE(server.sent[0].contains("USE ", Qt::CaseInsensitive));
    EXPECT_TRUE(server.sent[0].contains("STATION.information_schema.parameters"));
    EXPECT_EQ(server.bound, (QVariantList{"sp_Nurse_Save_CreditMemo_CommunicationFile"}));
    // A database name that is not a plain name never reaches the server.
    EXPECT_THROW(shared::GetProcParamCount(ctx, "STATION; DROP TABLE x --", "p"), db::Error);
    EXPECT_EQ(server.sent.size(), 1);
}

} // namespace
