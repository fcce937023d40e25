// Windows taller than the screen: each fits the 1024 x 768 screen under a window manager's
// title bar the first time it opens, every control whole on the screen.
#include "RoadHarness.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

TEST(WindowFitRoads, TheWorkbenchAndTheFlowSheetFitUnderATitleBar)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260158"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        EXPECT_EQ(road::Road::cutOff(&bench).join(u'\n').toStdString(), "");
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));

    r.onModal(QStringLiteral("Hemodialysis Patient"), [&](QWidget& selector) {
        road::listRequestsOfTheDay(r, selector, false);
        r.clickCell(r.find<QTableWidget>(QStringLiteral("MSHKidneyPatient"), &selector), 0, 1);
        r.onModal(QStringLiteral("Hemodialysis Sheet"), [&](QWidget& sheet) {
            EXPECT_EQ(road::Road::cutOff(&sheet).join(u'\n').toStdString(), "");
            r.click(QStringLiteral("Close"), &sheet);
        });
        r.click(QStringLiteral("Flow Sheet"), &selector);
        r.click(QStringLiteral("Exit"), &selector);
    });
    r.menu({QStringLiteral("Results"), QStringLiteral("Result Entry")});
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

} // namespace
