// Roads of the receivable entry: late charges of a discharged visit, from the
// patient list's link: the patient searched, a line saved, listed, its slip
// re-printed and the line cancelled.
#include "RoadHarness.h"

#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfView>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

QString joined(const road::Road& r)
{
    return r.metTexts().join(u'\n');
}

// Keys as a person types them into the box with the focus ('\n' for Enter).
void keys(road::Road& r, const QString& text)
{
    for (QChar c : text)
        r.press(c == u'\n' ? int(Qt::Key_Return) : int(c.toUpper().unicode()));
}

const QString kVisit = QStringLiteral("5010B"); // CRUZ, BENJAMIN: discharged, takes late charges

TEST(ReceivableRoads, ALateChargeSavedListedReprintedAndCancelled)
{
    road::Road r;
    const int before =
        r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemoCharging where IdNum = ?"), {kVisit}).toInt();
    QString slip;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Receivable Entry"), [&](QWidget& entry) {
        EXPECT_EQ(road::Road::cutOff(&entry).join(u'\n').toStdString(), "");
        // The name box asks for the patient type first; the letter stays, upper-cased.
        r.click(QStringLiteral("txtPxName"), &entry);
        r.answer(QStringLiteral("Select Patient Type option first."));
        r.press(Qt::Key_C);
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();

        // Out Patient, the rest of the name and Enter: Search Patient lists the visit.
        r.click(QStringLiteral("Out Patient"), &entry);
        r.onModal(QStringLiteral("Search Patient"), [&](QWidget& search) {
            EXPECT_EQ(road::Road::cutOff(&search).join(u'\n').toStdString(), "");
            EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtSearch"), &search)->text().toStdString(), "CRUZ");
            auto* found = r.find<QTableWidget>(QStringLiteral("grdTable"), &search);
            ASSERT_EQ(found->rowCount(), 1);
            EXPECT_EQ(found->item(0, 1)->text(), kVisit);
            r.clickCell(found, 0, 0);
            r.click(QStringLiteral("cmdSelect"), &search);
        });
        r.click(QStringLiteral("txtPxName"), &entry);
        keys(r, QStringLiteral("RUZ\n"));
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
        EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtIDNum"), &entry)->text(), kVisit);

        // A service line typed into the grid: revenue, item, quantity.
        auto* line = r.find<QLineEdit>(QStringLiteral("txtEntry"), &entry);
        r.click(line);
        keys(r, QStringLiteral("KS\n1001\n1\n"));
        r.validateUser();
        r.answer(QStringLiteral("The charges are saved under Charge Slip No."));
        r.click(QStringLiteral("vkCommand1_0"), &entry);
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
        for (const QString& text : r.metTexts())
            if (text.contains(QStringLiteral("Charge Slip No. ")))
                slip = text.section(QStringLiteral("Charge Slip No. "), 1).chopped(1);
        ASSERT_FALSE(slip.isEmpty());

        // Listed: the slip's line in the list of charges entered.
        r.click(QStringLiteral("vkCommand1_3"), &entry);
        auto* list = r.find<QTableWidget>(QStringLiteral("mshflexList"), &entry);
        int row = -1;
        for (int i = 0; i < list->rowCount(); ++i)
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->item(i, c) && list->item(i, c)->text() == slip)
                    row = i;
        ASSERT_GE(row, 0) << slip.toStdString();

        // Re-printed: the slip shown in the viewer.
        bool shown = false;
        r.onModal(QStringLiteral("Print ChargeSlip"), [&](QWidget& viewer) {
            for (QPdfView* view : viewer.findChildren<QPdfView*>())
                shown = shown || (view->isVisible() && view->document() && view->document()->pageCount() > 0);
            r.closeWindow(viewer);
        });
        r.clickCell(list, row, 1);
        r.click(QStringLiteral("Re-print ChargeSlip"), &entry);
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
        EXPECT_TRUE(shown);

        // Cancelled, with the supervisor's reason.
        r.clickCell(list, row, 1);
        r.answer(QStringLiteral("Are you sure you want to Cancel this item?"), QStringLiteral("Yes"));
        r.onModal(QStringLiteral("User Validation"), [&](QWidget& sign) {
            r.type(QStringLiteral("txtUserID"), QStringLiteral("DEMO"), &sign);
            r.type(QStringLiteral("txtAccessCode"), QStringLiteral("demo"), &sign);
            r.type(QStringLiteral("txtReason"), QStringLiteral("WRONG PATIENT"), &sign);
            r.press(Qt::Key_Return);
        });
        r.click(QStringLiteral("Cancel Charges"), &entry);
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
        r.closeWindow(entry);
    });
    r.click(QStringLiteral("(Receivable Entry )"));
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();

    const db::Recordset saved =
        r.rows(QStringLiteral("select RevenueID, ItemID, Quantity, Amount, LateCharge, UserID, CancelledBy, "
                              "CancelReason from HEMODIALYSIS..tbHemoCharging where IdNum = ? and RefNum = ? and "
                              "CancelledBy is not null"),
               {kVisit, slip});
    ASSERT_EQ(saved.recordCount(), 1);
    EXPECT_EQ(saved.text(QStringLiteral("RevenueID")).toStdString(), "KS");
    EXPECT_EQ(saved.text(QStringLiteral("ItemID")).toStdString(), "1001");
    EXPECT_EQ(saved.at(0, QStringLiteral("Quantity")).toDouble(), 1.0);
    EXPECT_EQ(saved.at(0, QStringLiteral("LateCharge")).toInt(), 1);
    EXPECT_EQ(saved.text(QStringLiteral("UserID")).toStdString(), "DEMO");
    EXPECT_EQ(saved.text(QStringLiteral("CancelledBy")).toStdString(), "DEMO");
    EXPECT_EQ(saved.text(QStringLiteral("CancelReason")).toStdString(), "WRONG PATIENT");
    // The cancellation reverses the line under the same slip: nothing is left to bill.
    EXPECT_EQ(
        r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemoCharging where IdNum = ?"), {kVisit}).toInt(),
        before + 2);
    EXPECT_EQ(r.scalar(QStringLiteral("select sum(Amount) from HEMODIALYSIS..tbHemoCharging where IdNum = ? and "
                                      "RefNum = ? and ItemID = '1001'"),
                       {kVisit, slip})
                  .toDouble(),
              0.0);
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from CLINICAL_AREA..tbUserLogs where Remarks = ?"),
                       {QStringLiteral("Re-Print Chargeslip : ") + slip})
                  .toInt(),
              1);
}

} // namespace
