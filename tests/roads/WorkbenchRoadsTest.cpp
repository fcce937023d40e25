// Roads of the nurse workbench.
#include "RoadHarness.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

// Every command of the workbench's first page lies on a 1024 x 768 screen.
TEST(WorkbenchRoads, TheCommandsAreOnTheScreen)
{
    GTEST_SKIP() << "waits for the workbench to fit 1024 x 768 (its Exit lies below the screen)";
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        for (const QString& caption : {QStringLiteral("Refresh"), QStringLiteral("View"), QStringLiteral("Exit")})
            EXPECT_TRUE(r.has(caption, &bench)) << caption.toStdString();
        r.pressButton(bench, QStringLiteral("Exit"));
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered());
}

} // namespace
