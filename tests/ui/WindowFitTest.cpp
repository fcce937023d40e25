#include "ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QSize designed; // relative to the screen's available area
    QPoint at;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFit, TheWholeWindowLiesOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const FitCase& c = GetParam();
    const QSize designed = area.size() + c.designed;
    QWidget window;
    window.move(area.topLeft() + c.at);
    ui::fitToScreen(window, designed);
    EXPECT_TRUE(area.contains(window.geometry())) << c.name;
    EXPECT_EQ(window.size(), designed.boundedTo(area.size())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFit,
                         ::testing::Values(FitCase{"wider than the screen", QSize(31, -183), QPoint(0, 52)},
                                           FitCase{"taller than the screen", QSize(-200, 40), QPoint(10, 10)},
                                           FitCase{"fits but placed off the edge", QSize(-300, -300), QPoint(250, 250)},
                                           FitCase{"fits where it stands", QSize(-300, -300), QPoint(20, 20)}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

TEST(WindowFit, AWindowThatFitsKeepsItsSizeAndPlace)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.move(area.topLeft() + QPoint(20, 30));
    ui::fitToScreen(window, QSize(300, 200));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(window.pos(), area.topLeft() + QPoint(20, 30));
}

} // namespace
