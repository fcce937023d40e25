// Roads of the charges: Post Charges from the main window.
#include "RoadHarness.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Types each cell of a line into the entry box over the current cell, with Enter.
void enterCells(road::Road& r, QWidget& charge, const QStringList& cells)
{
    for (const QString& cell : cells) {
        r.keyIn(r.find(QStringLiteral("txtEntry"), &charge), cell);
        r.press(Qt::Key_Return);
    }
}

// The row of a list of posted charges with that department, item and slip.
int listedRow(QTableWidget* list, const QString& department, const QString& item, const QString& slip)
{
    for (int row = 0; row < list->rowCount(); ++row) {
        auto text = [&](int c) { return list->item(row, c) ? list->item(row, c)->text().trimmed() : QString(); };
        if (text(1) == department && text(2) == item && text(6) == slip)
            return row;
    }
    return -1;
}

// The charge slips an admission holds.
QStringList slipsOf(road::Road& r, const QString& idNum)
{
    return r.texts(QStringLiteral("select distinct RefNum from HEMODIALYSIS..tbHemoCharging where IdNum = ?"), {idNum});
}

void exitCharges(road::Road& r, QWidget& charge)
{
    r.answer(QStringLiteral("Are you sure to close this program?"));
    r.click(QStringLiteral("vkCommand1_2"), &charge);
}

TEST(ChargeRoads, PostAPackageAndSave)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Post Charges"), [&](QWidget& charge) {
        EXPECT_EQ(road::Road::cutOff(&charge).join(u'\n').toStdString(), "");
        // A package: its items fill the lines, then Save signed by the user.
        r.onModal(QStringLiteral("HEMODIALYSIS PACKAGES"), [&](QWidget& picker) {
            EXPECT_EQ(road::Road::cutOff(&picker).join(u'\n').toStdString(), "");
            r.clickCell(r.find<QTableWidget>(QStringLiteral("mshflexPackage"), &picker), 2, 1);
            r.click(QStringLiteral("Accept"), &picker);
        });
        r.click(QStringLiteral("Hemo Package"), &charge);
        r.validateUser();
        r.answer(QStringLiteral("The charges are saved under Charge Slip No."));
        r.click(QStringLiteral("vkCommand1_0"), &charge);
        r.answer(QStringLiteral("Are you sure to close this program?"));
        r.pressButton(charge, QStringLiteral("Exit"));
    });
    r.click(QStringLiteral("cmdPostCharge"));
    // The package's two lines under the slip the message named.
    QString slip;
    for (const QString& text : r.metTexts())
        if (text.contains(QStringLiteral("Charge Slip No. ")))
            slip = text.section(QStringLiteral("Charge Slip No. "), 1).chopped(1);
    ASSERT_FALSE(slip.isEmpty());
    const db::Recordset lines =
        r.rows(QStringLiteral("select ItemID, Quantity, Amount, PackageCode from HEMODIALYSIS..tbHemoCharging where "
                              "IdNum = '260140' and RefNum = ? order by ItemID"),
               {slip});
    ASSERT_EQ(lines.recordCount(), 2);
    EXPECT_EQ(lines.at(0, QStringLiteral("ItemID")).toString().toStdString(), "CBC");
    EXPECT_EQ(lines.at(0, QStringLiteral("Amount")).toDouble(), 250.0);
    EXPECT_EQ(lines.at(1, QStringLiteral("ItemID")).toString().toStdString(), "CREA");
    EXPECT_EQ(lines.at(1, QStringLiteral("PackageCode")).toString().toStdString(), "AP363");
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

// A service, a medicine and a supply typed line by line, a package picked, then
// Print/Save: every line under one new slip, the slip shown.
TEST(ChargeRoads, EachKindOfLineThenPrintSave)
{
    road::Road r;
    const QStringList before = slipsOf(r, QStringLiteral("260140"));
    QString shown;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Post Charges"), [&](QWidget& charge) {
        enterCells(r, charge, {QStringLiteral("ks"), QStringLiteral("1001"), QStringLiteral("1"), QStringLiteral("y")});
        enterCells(r, charge, {QStringLiteral("km"), QStringLiteral("000101"), QStringLiteral("2")});
        // The supply's code opens the list of medicines and supplies: its row picked with Enter.
        r.onModal(QStringLiteral("Medicines and Supplies"), [&](QWidget& list) {
            auto* codes = r.find<QTableWidget>(QStringLiteral("grdCodes"), &list);
            int row = -1;
            for (int i = 0; i < codes->rowCount(); ++i)
                for (int c = 0; c < codes->columnCount(); ++c)
                    if (codes->item(i, c) && codes->item(i, c)->text().trimmed() == QStringLiteral("KU0001"))
                        row = i;
            ASSERT_GE(row, 0);
            r.clickCell(codes, row, 0);
            r.press(Qt::Key_Return);
        });
        enterCells(r, charge, {QStringLiteral("ku"), QStringLiteral("KU0001"), QStringLiteral("1")});
        r.onModal(QStringLiteral("HEMODIALYSIS PACKAGES"), [&](QWidget& picker) {
            r.clickCell(r.find<QTableWidget>(QStringLiteral("mshflexPackage"), &picker), 2, 1);
            r.click(QStringLiteral("Accept"), &picker);
        });
        r.click(QStringLiteral("Hemo Package"), &charge);
        r.validateUser();
        r.onModal(QStringLiteral("Print ChargeSlip"), [&](QWidget& viewer) {
            shown = road::shownReportText(viewer);
            r.closeWindow(viewer);
        });
        r.click(QStringLiteral("Print/Save"), &charge);
        // Saved: the window starts again with one empty line.
        EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtTotal"), &charge)->text().toDouble(), 0.0);
        exitCharges(r, charge);
    });
    r.click(QStringLiteral("cmdPostCharge"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();

    QStringList slips = slipsOf(r, QStringLiteral("260140"));
    for (const QString& old : before)
        slips.removeAll(old);
    ASSERT_EQ(slips.size(), 1) << slips.join(u' ').toStdString();
    const QString slip = slips.first();
    EXPECT_TRUE(shown.contains(slip)) << shown.toStdString();
    const db::Recordset lines = r.rows(
        QStringLiteral("select RevenueID, ItemID, Quantity, Amount, PackageCode, LocationID from "
                       "HEMODIALYSIS..tbHemoCharging where IdNum = '260140' and RefNum = ? order by RevenueID, ItemID"),
        {slip});
    QStringList got;
    for (int i = 0; i < lines.recordCount(); ++i)
        got << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(lines.at(i, QStringLiteral("RevenueID")).toString(),
                        lines.at(i, QStringLiteral("ItemID")).toString())
                   .arg(lines.at(i, QStringLiteral("Quantity")).toDouble())
                   .arg(lines.at(i, QStringLiteral("Amount")).toDouble())
                   .arg(lines.at(i, QStringLiteral("PackageCode")).toString());
    // The stat service, a medicine and a supply at the in-patient's prices, the package's exams.
    EXPECT_EQ(got.join(u'\n').toStdString(), "KM 000101 2 2300 \n"
                                             "KS 1001 1 3640 \n"
                                             "KU KU0001 1 1850 \n"
                                             "LB CBC 1 250 AP363\n"
                                             "LB CREA 1 180 AP363");
    // The medicine and the supply leave their stock, each on its own card.
    const db::Recordset cards =
        r.rows(QStringLiteral("select ItemID, Quantity, LocationID from INVENTORY..tbInvStockCard "
                              "where IdNum = '260140' and RefNum = ? order by ItemID"),
               {slip});
    QStringList stock;
    for (int i = 0; i < cards.recordCount(); ++i)
        stock << QStringLiteral("%1 %2 %3")
                     .arg(cards.at(i, QStringLiteral("ItemID")).toString())
                     .arg(cards.at(i, QStringLiteral("Quantity")).toDouble())
                     .arg(cards.at(i, QStringLiteral("LocationID")).toString());
    EXPECT_EQ(stock.join(u'\n').toStdString(), "000101 -2 199\nKU0001 -1 200");
}

// The visit's posted slips listed: one re-printed, a medicine line cancelled with
// Cancel Charges and a package with a double click, each with its reason; the
// reversing rows negate what was charged and carry the reason.
TEST(ChargeRoads, ReprintAndCancelPostedCharges)
{
    road::Road r;
    QString reprinted;
    r.selectPatient(QStringLiteral("5007B"));
    r.onModal(QStringLiteral("Post Charges"), [&](QWidget& charge) {
        r.click(QStringLiteral("List of Charges Entered"), &charge);
        auto* list = r.find<QTableWidget>(QStringLiteral("mshflexList"), &charge);
        const int medicine = listedRow(list, QStringLiteral("KM"), QStringLiteral("KM0001"), QStringLiteral("C3101K"));
        ASSERT_GE(medicine, 0);

        r.clickCell(list, medicine, 3);
        r.onModal(QStringLiteral("Print ChargeSlip"), [&](QWidget& viewer) {
            reprinted = road::shownReportText(viewer);
            r.closeWindow(viewer);
        });
        r.click(QStringLiteral("Re-print ChargeSlip"), &charge);

        auto signWithReason = [&](const QString& reason) {
            r.answer(QStringLiteral("Are you sure you want to Cancel this item?"), QStringLiteral("Yes"));
            r.onModal(QStringLiteral("User Validation"), [&r, reason](QWidget& sign) {
                r.type(QStringLiteral("txtUserID"), QStringLiteral("DEMO"), &sign);
                r.type(QStringLiteral("txtAccessCode"), QStringLiteral("demo"), &sign);
                r.type(QStringLiteral("txtReason"), reason, &sign);
                r.press(Qt::Key_Return);
            });
        };
        signWithReason(QStringLiteral("WRONG DOSE"));
        r.clickCell(list, medicine, 3);
        r.click(QStringLiteral("Cancel Charges"), &charge);
        EXPECT_LT(listedRow(list, QStringLiteral("KM"), QStringLiteral("KM0001"), QStringLiteral("C3101K")), 0);

        r.clickTab(r.find<QTabWidget>(QStringLiteral("SSTab1"), &charge), 1);
        auto* packages = r.find<QTableWidget>(QStringLiteral("mshflexPackage"), &charge);
        ASSERT_GT(packages->rowCount(), 0);
        int package = -1;
        for (int row = 0; row < packages->rowCount(); ++row)
            if (packages->item(row, 6) && packages->item(row, 6)->text().trimmed() == QStringLiteral("C3102K"))
                package = row;
        ASSERT_GE(package, 0);
        signWithReason(QStringLiteral("NOT GIVEN"));
        r.doubleClick(packages, package, 3);
        exitCharges(r, charge);
    });
    r.click(QStringLiteral("cmdPostCharge"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_TRUE(reprinted.contains(QStringLiteral("C3101K"))) << reprinted.toStdString();
    EXPECT_TRUE(reprinted.contains(QStringLiteral("REPRINT COPY"))) << reprinted.toStdString();

    // Each cancelled line: the original marked with the reason, one reversing row.
    struct Case {
        const char* slip;
        const char* department;
        const char* item;
        double quantity, amount;
        const char* reason;
        bool remarkWaits; // the service's reversal, written by the procedure, waits for its reason
    };
    const Case cases[] = {
        {"C3101K", "KM", "KM0001", 1, 1200, "WRONG DOSE", false},
        {"C3102K", "KS", "1001", 1, 2500, "NOT GIVEN", true},
        {"C3102K", "KU", "KU0001", 1, 700, "NOT GIVEN", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slip) + " " + c.item);
        const QVariantList key{QString::fromLatin1(c.slip), QString::fromLatin1(c.department),
                               QString::fromLatin1(c.item)};
        const db::Recordset original =
            r.rows(QStringLiteral("select CancelledBy, CancelReason from HEMODIALYSIS..tbHemoCharging where IdNum = "
                                  "'5007B' and RefNum = ? and RevenueID = ? and ItemID = ? and COALESCE(Status, '') "
                                  "<> 'C'"),
                   key);
        ASSERT_EQ(original.recordCount(), 1);
        EXPECT_EQ(original.at(0, QStringLiteral("CancelledBy")).toString().toStdString(), "DEMO");
        EXPECT_EQ(original.at(0, QStringLiteral("CancelReason")).toString().toStdString(), c.reason);
        const db::Recordset reversal =
            r.rows(QStringLiteral(
                       "select Quantity, Amount, Remarks from HEMODIALYSIS..tbHemoCharging where IdNum = '5007B' and "
                       "RefNum = ? and RevenueID = ? and ItemID = ? and Status = 'C'"),
                   key);
        ASSERT_EQ(reversal.recordCount(), 1);
        EXPECT_EQ(reversal.at(0, QStringLiteral("Quantity")).toDouble(), -c.quantity);
        EXPECT_EQ(reversal.at(0, QStringLiteral("Amount")).toDouble(), -c.amount);
        if (!c.remarkWaits)
            EXPECT_EQ(reversal.at(0, QStringLiteral("Remarks")).toString().toStdString(), c.reason);
    }
    // The session line of C3101K stays.
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemoCharging where IdNum = '5007B' and "
                                      "RefNum = 'C3101K' and ItemID = '1001' and CancelledBy is null"))
                  .toInt(),
              1);
}

} // namespace
