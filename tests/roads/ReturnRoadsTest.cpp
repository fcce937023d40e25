// Roads of the returns: medicines issued to a demo patient returned from the
// workbench's pharmacy menu.
#include "RoadHarness.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TEST(ReturnRoads, PostReturnedMedicinesFromTheWorkbench)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260158"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        r.onModal(QString(), [&](QWidget& menu) {
            r.onModal(QStringLiteral("Post Returned Medicines"), [&](QWidget& returns) {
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
                QLineEdit* editor = nullptr; // the box over the current cell
                for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
                    if (e->isVisible())
                        editor = e;
                ASSERT_NE(editor, nullptr);
                r.type(editor, QStringLiteral("1"));
                r.press(Qt::Key_Return);
                r.onModal(QString(), [&](QWidget& sign) {
                    r.type(QStringLiteral("txtUserID"), QStringLiteral("SUPER"), &sign);
                    r.type(QStringLiteral("txtAccessCode"), QStringLiteral("super"), &sign);
                    r.press(Qt::Key_Return);
                });
                r.click(QStringLiteral("Send"), &returns);
                // Sent: the window starts again with empty lines.
                EXPECT_TRUE(grid->item(1, 1) == nullptr || grid->item(1, 1)->text().isEmpty());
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

} // namespace
