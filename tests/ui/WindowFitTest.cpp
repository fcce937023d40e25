#include "ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QSize designed; // relative to the screen's available area
    QPoint at;
};

class WindowFit : public ::testing::TestWithParam<FitCase> {};

// The room a title bar takes above a window whose frame is not known yet.
int titleBar(const QWidget& w)
{
    return w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
}

TEST_P(WindowFit, TheWholeWindowLiesOnTheScreenUnderItsTitleBar)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const FitCase& c = GetParam();
    const QSize designed = area.size() + c.designed;
    QWidget window;
    window.move(area.topLeft() + c.at);
    ui::fitToScreen(window, designed);
    const QRect framed = window.geometry().adjusted(0, 0, 0, titleBar(window));
    EXPECT_TRUE(area.contains(framed)) << c.name;
    EXPECT_EQ(window.size(), designed.boundedTo(area.size() - QSize(0, titleBar(window)))) << c.name;
}

// A window without a title bar takes the whole height.
TEST(WindowFit, AWindowWithoutTitleBarTakesTheWholeHeight)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Qt::WindowFlags flags : {Qt::Window | Qt::FramelessWindowHint, Qt::Dialog | Qt::CustomizeWindowHint}) {
        QWidget window(nullptr, flags);
        ui::fitToScreen(window, area.size() + QSize(0, 50));
        EXPECT_EQ(window.size(), area.size());
    }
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
