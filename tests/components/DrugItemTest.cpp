#include "components/pharmapick/DrugItem.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/pharmapick/DrugListing.h"
#include "support/FakeOdbcLink.h"
#include "support/TestDatabase.h"

#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using components::DrugItem;
using components::DrugListing;
using components::StockCardLine;
using components::codefinder::CodeSearchWindow;

namespace {

class Drugs : public ::testing::Test {
protected:
    test::TestContext tc;

    void SetUp() override
    {
        item("KM0001", "199", "EPOETIN ALFA 4000 IU", "1250.00", "1200.00", 40);
        item("KM0002", "199", "ÑORA VITAMIN B", "12", "11.50", 0);
        item("KM0003", "199", "EPO_50% SPECIAL", "10", "9", 5);
        item("KU0001", "200", "DIALYZER F8", "1850", "1800", 30);
        item("KM0001", "200", "EPOETIN AT SUPPLIES", "1", "1", 1);
    }
    void item(const QString& code, const QString& at, const QString& name, const QString& in, const QString& out,
              int onHand)
    {
        tc.database.insert("INVENTORY..tbInvLocationItem", {{"ItemID", code},
                                                            {"LocationID", at},
                                                            {"DrugName", name},
                                                            {"SellingPriceIn", in},
                                                            {"SellingPriceOut", out}});
        tc.database.insert("INVENTORY..tbinvent", {{"ItemID", code}, {"LocationID", at}, {"OnHand", onHand}});
    }
    double onHand(const QString& code, const QString& at)
    {
        return tc.database
            .scalar("SELECT OnHand FROM INVENTORY..tbinvent WHERE ItemID = ? AND LocationID = ?", {code, at})
            .toDouble();
    }
    // Answers the next list window by picking the row whose code is given ("" closes it).
    void pick(const QString& code, QStringList* shown = nullptr)
    {
        tc.modal.then([code, shown](QDialog& d) {
            auto* w = dynamic_cast<CodeSearchWindow*>(&d);
            if (!w)
                return int(QDialog::Rejected);
            if (shown)
                for (int r = 0; r < w->rows().recordCount(); ++r)
                    shown->append(w->rows().at(r, "ItemID").toString());
            for (int r = 0; r < w->rows().recordCount(); ++r)
                if (!code.isEmpty() && w->rows().at(r, "ItemID").toString() == code) {
                    w->grdCodes->setCurrentCell(r, 0);
                    QTest::keyClick(w, Qt::Key_Return);
                    return w->result();
                }
            return int(QDialog::Rejected);
        });
    }
};

} // namespace

TEST_F(Drugs, SearchDrugFindsTheItemOfTheLocationAndKeepsTheLastOne)
{
    auto& drug = DrugItem::instance(tc.ctx).Drug;
    EXPECT_EQ(&DrugItem::instance(tc.ctx), tc.ctx.gDrugItem.get());
    QString at = " 199 ";
    ASSERT_TRUE(drug.SearchDrug(" KM0001 ", at));
    EXPECT_EQ(drug.DrugCode, "KM0001");
    EXPECT_EQ(drug.DrugName, "EPOETIN ALFA 4000 IU");
    EXPECT_EQ(drug.Invent.SellingPriceIn.toString(), "1250.0000");
    EXPECT_EQ(drug.Invent.SellingPriceOut.toString(), "1200.0000");
    EXPECT_EQ(drug.Invent.stockOnhand, 40);

    QString supplies = "200";
    EXPECT_FALSE(drug.SearchDrug("KM0002", supplies)); // not an item of that location
    QString none = "199";
    EXPECT_FALSE(drug.SearchDrug("KM9999", none));
    EXPECT_FALSE(drug.SearchDrug("", none));
    EXPECT_EQ(drug.DrugCode, "KM0001"); // the current item stays
    ASSERT_TRUE(drug.SearchDrug("KM0001", supplies));
    EXPECT_EQ(drug.DrugName, "EPOETIN AT SUPPLIES");
    QString any;
    ASSERT_TRUE(drug.SearchDrug("KU0001", any));
    EXPECT_EQ(drug.LocationID, "200");
    QString hostile = "199' OR '1'='1";
    EXPECT_FALSE(drug.SearchDrug("KM0001", hostile));
}

TEST_F(Drugs, AppendStockCardKeepsTheValuesAndMovesTheStock)
{
    auto& drug = DrugItem::instance(tc.ctx).Drug;
    StockCardLine line;
    line.HospNum = "10020031";
    line.IdNum = "260140";
    line.ItemID = "KM0001";
    line.TransDate = "03/02/2026 09:30:00 AM";
    line.RefNum = "C1500K";
    line.Quantity = 3;
    line.QtyIssued = 0;
    line.Amount = *core::Money::fromString("3600");
    line.UserID = "NURSE";
    line.Extra10 = "";
    line.LocationID = "199";
    line.RoomID = "W201";
    line.Extra15 = 1;
    line.RevenueID = "PH";
    line.StockCardRevenueID = "PH";
    line.TransType = "C";
    line.PatientType = "I";
    line.Extra26 = 0;
    drug.AppendStockCard(line);
    EXPECT_EQ(onHand("KM0001", "199"), 37);

    auto col = [&](const char* c) {
        return tc.database.scalar(QStringLiteral("SELECT %1 FROM INVENTORY..tbInvStockCard WHERE ItemID = ? AND "
                                                 "RefNum = ? AND Quantity < 0")
                                      .arg(QString::fromLatin1(c)),
                                  {"KM0001", "C1500K"});
    };
    EXPECT_EQ(col("Quantity").toDouble(), -3); // the card keeps the movement
    EXPECT_EQ(col("Amount").toDouble(), 3600);
    EXPECT_EQ(col("HospNum").toString(), "10020031");
    EXPECT_EQ(col("IdNum").toString(), "260140");
    EXPECT_EQ(col("UserID").toString(), "NURSE");
    EXPECT_EQ(col("LocationID").toString(), "199");
    EXPECT_EQ(col("RoomID").toString(), "W201");
    EXPECT_EQ(col("RevenueID").toString(), "PH");
    EXPECT_EQ(col("TransType").toString(), "C");
    EXPECT_EQ(col("PatientType").toString(), "I");
    EXPECT_EQ(col("Description").toString(), "EPOETIN ALFA 4000 IU");
    EXPECT_EQ(col("TransDate").toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    EXPECT_TRUE(col("CreditMemoNum").isNull());

    // The reversal of the same charge puts the stock back.
    line.Quantity = -3;
    line.Amount = -line.Amount;
    drug.AppendStockCard(line);
    EXPECT_EQ(onHand("KM0001", "199"), 40);
    EXPECT_EQ(tc.database
                  .scalar("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE ItemID = ? AND RefNum = ?",
                          {"KM0001", "C1500K"})
                  .toInt(),
              2);
    EXPECT_EQ(tc.database.scalar("SELECT SUM(Quantity) FROM INVENTORY..tbInvStockCard").toDouble(), 0);

    // A credit memo's line keeps its number, the quantity issued and the encoder.
    StockCardLine memo;
    memo.ItemID = "KU0001";
    memo.LocationID = "200";
    memo.Quantity = 1;
    memo.QtyIssued = 2;
    memo.CreditMemoNum = "CM0001";
    memo.EncoderID = "NURSE";
    memo.TransDate = "not a date";
    drug.AppendStockCard(memo);
    EXPECT_EQ(
        tc.database.scalar("SELECT QtyIssued FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = 'CM0001'").toDouble(),
        2);
    EXPECT_TRUE(
        tc.database.scalar("SELECT TransDate FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = 'CM0001'").isNull());

    // An item without a stock row starts from none.
    memo.ItemID = "NEW01";
    memo.CreditMemoNum = QVariant();
    drug.AppendStockCard(memo);
    EXPECT_EQ(onHand("NEW01", "200"), -1);
}

TEST_F(Drugs, ShowListListsTheLocationsItemsByPrefixAndAnswersThePickedCode)
{
    auto& list = DrugListing::instance(tc.ctx);
    QStringList shown;
    pick("KM0001", &shown);
    QString at = "199";
    EXPECT_EQ(list.ShowList("epo", false, at), "KM0001");
    EXPECT_EQ(shown, QStringList({"KM0001", "KM0003"})); // by name; only location 199
    EXPECT_EQ(tc.modal.titles().value(0), "Medicines and Supplies");

    // The prefix folds every Latin letter; wildcards match themselves.
    shown.clear();
    pick("", &shown);
    EXPECT_EQ(list.ShowList("ñora", false, at), "");
    EXPECT_EQ(shown, QStringList({"KM0002"}));
    shown.clear();
    pick("", &shown);
    list.ShowList("EPO_5", false, at);
    EXPECT_EQ(shown, QStringList({"KM0003"}));
    shown.clear();
    pick("", &shown);
    list.ShowList("%", false, at);
    EXPECT_TRUE(shown.isEmpty());
    // The code's prefix finds it too; an empty text lists the location.
    EXPECT_EQ(DrugListing::searchItems(tc.conn(), "199", "km00").recordCount(), 3);
    EXPECT_EQ(DrugListing::searchItems(tc.conn(), "200", "").recordCount(), 2);
    list.ListTitle = "MEDICINES";
    pick("");
    list.ShowList("", false, at);
    EXPECT_EQ(tc.modal.titles().last(), "MEDICINES");
}

TEST_F(Drugs, StatusGenericsIssuedPostedAndTheCreditMemoCounter)
{
    auto& drug = DrugItem::instance(tc.ctx).Drug;
    tc.conn().execute("UPDATE INVENTORY..tbInvLocationItem SET Status = 1, GenericName = 'EPOETIN', "
                      "Classification = 'ANTIANEMIC' WHERE ItemID = 'KM0001' AND LocationID = '199'");
    QString at = "199";
    ASSERT_TRUE(drug.SearchDrug("KM0001", at));
    EXPECT_TRUE(drug.Status);
    EXPECT_EQ(drug.GenericName, "EPOETIN");
    EXPECT_EQ(drug.Classification, "ANTIANEMIC");
    EXPECT_EQ(drug.Description, ""); // no description of its own
    ASSERT_TRUE(drug.SearchDrug("KU0001"));
    EXPECT_FALSE(drug.Status);

    tc.database.insert(
        "INVENTORY..tbInvGeneric",
        {{"GenericID", "900001"}, {"GenericName", "ERYTHROPOIETIN"}, {"ClassificationName", "ANTIANEMIC"}});
    EXPECT_TRUE(drug.Generic.search(" 900001 "));
    EXPECT_EQ(drug.Generic.GenericName, "ERYTHROPOIETIN");
    EXPECT_FALSE(drug.Generic.search("9000%"));

    // Issued: a charge of 3 and a return of 1.
    for (double q : {3.0, -1.0}) {
        components::StockCardLine l;
        l.HospNum = "10020031";
        l.IdNum = "260140";
        l.ItemID = "KM0001";
        l.LocationID = "199";
        l.RefNum = "C1";
        l.Quantity = q;
        l.RevenueID = "PH";
        drug.AppendStockCard(l);
    }
    EXPECT_EQ(drug.QuantityIssued("260140", "KM0001"), 2);
    EXPECT_EQ(drug.QuantityIssued("260140", "KU0001"), 0);
    const db::Recordset posted = drug.ListPostedDrugs("260140", 2);
    EXPECT_EQ(posted.recordCount(), 2);
    EXPECT_EQ(posted.at(0, 1).toString(), "C1");
    EXPECT_EQ(drug.ListPostedCSR("260140", 2).recordCount(), 0);

    // Successive draws give new numbers, also without a counter row.
    tc.conn().execute("DELETE FROM INVENTORY..tbInvChargeSlipCounter");
    const QString first = drug.ChargeSlip.CurrentCreditMemo();
    drug.ChargeSlip.UpdateCreditMemo();
    const QString second = drug.ChargeSlip.CurrentCreditMemo();
    EXPECT_EQ(first, "1");
    EXPECT_EQ(second, "2");
}

TEST(DrugsOnSqlServer, TheStockCardGetsOnlyTheHospitalsColumnsAndReturnsAreKnownByTheirCreditMemo)
{
    test::FakeOdbc server;
    core::AppContext ctx;
    components::Drug drug(ctx);
    drug.Connection = &server.conn();
    StockCardLine line;
    line.IdNum = "260140";
    line.ItemID = "KM0001";
    line.RefNum = "C1500K";
    line.CreditMemoNum = "CM77";
    line.Quantity = 3;
    line.LocationID = "199";
    line.Extra27 = "kept out";
    line.CardKind = 2;
    line.EncoderID = "NURSE";
    server.clear();
    drug.AppendStockCard(line);
    QStringList inserts;
    for (const auto& s : server.sent())
        if (s.text.contains(QStringLiteral("INTO INVENTORY..tbInvStockCard")))
            inserts.append(s.text);
    ASSERT_EQ(inserts.size(), 1);
    EXPECT_EQ(inserts.first(), QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (IdNum, ItemID, RefNum, "
                                              "CreditMemoNum) VALUES (?, ?, ?, ?)"));

    server.clear();
    drug.ListPostedDrugs(QStringLiteral("260140"));
    ASSERT_EQ(server.texts().size(), 1);
    const QString list = server.texts().first();
    EXPECT_FALSE(list.contains(QStringLiteral("CardKind"))) << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("Extra27"))) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("WHEN COALESCE(CreditMemoNum, '') <> '' THEN 'Returned'")));
}
