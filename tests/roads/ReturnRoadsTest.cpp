// Roads of the returns: medicines issued to a demo patient returned from the
// workbench's pharmacy menu.
#include "RoadHarness.h"
#include "db/Connection.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// VILLANUEVA (260158) > Nurse Activity > Pharmacy > Post Returned Medicines: `walk` in the window.
void walkReturns(road::Road& r, const std::function<void(QWidget&)>& walk)
{
    r.selectPatient(QStringLiteral("260158"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        r.onModal(QString(), [&](QWidget& menu) {
            r.onModal(QStringLiteral("Post Returned Medicines"), [&](QWidget& returns) {
                walk(returns);
                r.closeWindow(returns);
            });
            r.click(QStringLiteral("Post Returned Medicines"), &menu);
            r.closeWindow(menu);
        });
        // "Pharmacy" (the menu), not "&Pharmacy" (the request entry).
        QPushButton* menuButton = nullptr;
        for (QPushButton* b : bench.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Pharmacy") && road::Road::unreachable(b).isEmpty())
                menuButton = b;
        ASSERT_NE(menuButton, nullptr);
        r.click(menuButton);
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

// The box over the current cell of the returns grid, when it shows.
QLineEdit* cellEditor(QTableWidget* grid)
{
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// The supervisor signs the sending.
void signAsSupervisor(road::Road& r)
{
    r.onModal(QString(), [&r](QWidget& sign) {
        r.type(QStringLiteral("txtUserID"), QStringLiteral("SUPER"), &sign);
        r.type(QStringLiteral("txtAccessCode"), QStringLiteral("super"), &sign);
        r.press(Qt::Key_Return);
    });
}

TEST(ReturnRoads, PostReturnedMedicinesFromTheWorkbench)
{
    road::Road r;
    walkReturns(r, [&](QWidget& returns) {
        EXPECT_EQ(road::Road::cutOff(&returns).join(u'\n').toStdString(), "");
        auto* grid = r.find<QTableWidget>(QStringLiteral("flexMSEntry"), &returns);
        // The posted returns (with their credit memos) and the pending requests are listed.
        auto rowsShown = [&](int& rows) {
            return [&r, &rows](QWidget& list) {
                for (QTableWidget* t : list.findChildren<QTableWidget*>())
                    if (t->isVisible())
                        rows = t->rowCount();
                r.closeWindow(list);
            };
        };
        int posted = 0, pending = 0;
        r.onModal(QStringLiteral("List of Posted Medicines"), rowsShown(posted));
        r.click(QStringLiteral("List of Posted Medicines"), &returns);
        r.onModal(QStringLiteral("Pending Requests"), rowsShown(pending));
        r.click(QStringLiteral("Pending Requests"), &returns);
        EXPECT_GT(posted, 0);
        EXPECT_GT(pending, 0);

        // An issued medicine picked from its list, one returned, the supervisor signs.
        r.onModal(QStringLiteral("List of Issued Medicines"), [&](QWidget& list) {
            auto* items = r.find<QTableWidget>(QStringLiteral("grdItems"), &list);
            ASSERT_GT(items->rowCount(), 0);
            r.doubleClick(items, 0, 0);
        });
        r.clickCell(grid, 1, 1);
        r.click(QStringLiteral("..."), &returns);
        r.clickCell(grid, 1, 4);
        QLineEdit* editor = cellEditor(grid);
        ASSERT_NE(editor, nullptr);
        r.type(editor, QStringLiteral("1"));
        r.press(Qt::Key_Return);
        signAsSupervisor(r);
        r.click(QStringLiteral("Send"), &returns);
        // Sent: the window starts again with empty lines.
        EXPECT_TRUE(grid->item(1, 1) == nullptr || grid->item(1, 1)->text().isEmpty());
    });
    // The return request under a new credit memo, signed by the supervisor.
    const db::Recordset sent = r.rows(QStringLiteral("select ItemID, Quantity, Amount, CreditMemo, UserID from "
                                                     "INVENTORY..tbPharmaCommunication where IDNum = '260158' and "
                                                     "ChargeSlip = 'C2701K' and ItemID = '000101' and isPosted = 0 "
                                                     "and CreditMemo not in ('CM27001', 'CM27002')"));
    ASSERT_EQ(sent.recordCount(), 1);
    EXPECT_EQ(sent.at(0, QStringLiteral("Quantity")).toDouble(), 1.0);
    EXPECT_EQ(sent.at(0, QStringLiteral("Amount")).toDouble(), 1250.0);
    EXPECT_FALSE(sent.text(QStringLiteral("CreditMemo")).isEmpty());
    EXPECT_EQ(sent.text(QStringLiteral("UserID")).toStdString(), "SUPER");
}

// The issued item picked through "...", 2 typed into Qty. Returned where the pick leaves the
// box, Enter, Send: the request stored is the return of 2, whether the nurse first clicked
// a Product Description cell or not. The list offers only what the window takes back: not
// a medicine charged from the unit's own stock (location 199).
TEST(ReturnRoads, TwoReturnedOfAnItemPickedFromTheIssuedList)
{
    for (const bool descriptionFirst : {false, true}) {
        SCOPED_TRACE(descriptionFirst ? "a Product Description cell clicked first" : "\"...\" at once");
        road::Road r;
        r.ctx.db().execute(
            QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, "
                           "Quantity, Amount, UserID, LocationID, RevenueID, StockCardRevenueID, TransType, "
                           "Description) VALUES ('10020219', '260158', 'KM0003', '2026-03-02 09:00:00', 'C2601K', "
                           "-3, 796.50, 'DEMO', '199', 'PH', 'PH', 'C', 'HEPARIN SODIUM 5000 IU/ML INJ')"));
        walkReturns(r, [&](QWidget& returns) {
            auto* grid = r.find<QTableWidget>(QStringLiteral("flexMSEntry"), &returns);
            if (descriptionFirst) {
                r.clickCell(grid, 0, 2);
                r.clickCell(grid, 0, 1); // back to the Code cell, where "..." shows
            }
            QStringList offered;
            r.onModal(QStringLiteral("List of Issued Medicines"), [&](QWidget& list) {
                auto* items = r.find<QTableWidget>(QStringLiteral("grdItems"), &list);
                int row = -1;
                for (int i = 0; i < items->rowCount(); ++i) {
                    offered << items->item(i, 0)->text() + u'/' + items->item(i, 2)->text();
                    if (offered.last() == QStringLiteral("C2702K/000104"))
                        row = i;
                }
                ASSERT_GE(row, 0) << offered.join(u' ').toStdString();
                r.doubleClick(items, row, 0);
            });
            r.click(QStringLiteral("..."), &returns);
            r.activate(returns); // in front again once the list closes
            EXPECT_FALSE(offered.contains(QStringLiteral("C2601K/KM0003"))) << offered.join(u' ').toStdString();
            // The box stands in Qty. Returned.
            QLineEdit* editor = cellEditor(grid);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(grid->currentColumn(), 4);
            EXPECT_TRUE(grid->visualRect(grid->model()->index(0, 4)).contains(editor->geometry().center()));
            r.typeKeys(QStringLiteral("2"));
            r.press(Qt::Key_Return);
            ASSERT_NE(grid->item(0, 4), nullptr);
            EXPECT_EQ(grid->item(0, 4)->text().toStdString(), "2");
            signAsSupervisor(r);
            r.click(QStringLiteral("Send"), &returns);
        });
        const db::Recordset sent = r.rows(
            QStringLiteral("select Quantity, QtyIssued, Amount from INVENTORY..tbPharmaCommunication where IDNum = "
                           "'260158' and ChargeSlip = 'C2702K' and ItemID = '000104' and CreditMemo <> 'CM27003'"));
        ASSERT_EQ(sent.recordCount(), 1) << r.metTexts().join(u'\n').toStdString();
        EXPECT_EQ(sent.at(0, QStringLiteral("Quantity")).toDouble(), 2.0);
        EXPECT_EQ(sent.at(0, QStringLiteral("QtyIssued")).toDouble(), 10.0);
        EXPECT_EQ(sent.at(0, QStringLiteral("Amount")).toDouble(), 30.0);
    }
}

} // namespace
