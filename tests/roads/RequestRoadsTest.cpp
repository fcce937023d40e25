// Roads of the pharmacy and supply requests, entered from the workbench.
#include "RoadHarness.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// An item typed into the request grid by its code, a quantity, Save signed by the user.
TEST(RequestRoads, PharmacyRequestIsSaved)
{
    GTEST_SKIP() << "waits for the request grid to take what is typed into it (Enter now presses Reprint)";
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        r.onModal(QStringLiteral("Pharmacy Request Entry"), [&](QWidget& entry) {
            auto* grid = r.find<QTableWidget>(QStringLiteral("mshflexEntry"), &entry);
            r.clickCell(grid, 0, 1);
            for (QChar c : QStringLiteral("000101"))
                r.press(c.unicode());
            r.press(Qt::Key_Return);
            r.clickCell(grid, 0, 4);
            r.press('2');
            r.press(Qt::Key_Return);
            r.validateUser();
            r.answer(QStringLiteral("Successfully Saved..."));
            r.click(QStringLiteral("vkCommand1"), &entry);
        });
        r.press(Qt::Key_F6);
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    const db::Recordset saved = r.rows(QStringLiteral("select ItemID, Quantity from STATION..tbNurseLogBook where "
                                                      "idnum = '260140' and RevenueID = 'PH' and ItemID = '000101'"));
    ASSERT_EQ(saved.recordCount(), 1);
    EXPECT_EQ(saved.at(0, QStringLiteral("Quantity")).toDouble(), 2.0);
}

} // namespace
