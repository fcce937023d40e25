// Roads of the nurse workbench.
#include "RoadHarness.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Every page of the workbench shows its controls whole on a 1024 x 768 screen.
TEST(WorkbenchRoads, EveryPageFitsTheScreen)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        auto* tabs = r.find<QTabWidget>(QStringLiteral("tabSSTab1"), &bench);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            r.clickTab(tabs, i);
            EXPECT_EQ(road::Road::cutOff(&bench).join(u'\n').toStdString(), "") << tabs->tabText(i).toStdString();
        }
        r.clickTab(tabs, 0);
        r.answer(QStringLiteral("Do you want to cancel?"), QStringLiteral("Yes"));
        r.pressButton(bench, QStringLiteral("Exit"));
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

} // namespace
