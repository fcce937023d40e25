#include "shell/WindowAlpha.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

#include "support/TestDatabase.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using shell::SetWindowAlpha;
using shell::WindowAlpha;

TEST(WindowAlphaTest, SetsTheOpacityFrom0To255AndRefusesAnythingElse)
{
    QWidget w;
    for (int alpha : {0, 1, 128, 198, 254, 255}) {
        EXPECT_EQ(SetWindowAlpha(&w, alpha), 0) << alpha;
        EXPECT_EQ(WindowAlpha(&w), alpha);
    }
    SetWindowAlpha(&w, 77);
    for (int alpha : {-1, 256, -255, 1000}) {
        EXPECT_EQ(SetWindowAlpha(&w, alpha), 1) << alpha;
        EXPECT_EQ(WindowAlpha(&w), 77) << "unchanged";
    }
    EXPECT_EQ(SetWindowAlpha(nullptr, 10), 2);
    EXPECT_EQ(SetWindowAlpha(nullptr, 300), 1);
}

TEST(SplashTest, FadesInTo198DisabledMeanwhileAndItsTimerClosesIt)
{
    shell::frmSplash splash;
    EXPECT_EQ(splash.lblLetters.size(), 12);
    EXPECT_EQ(splash.lblPlatform->text(), QStringLiteral("For Windows"));
    EXPECT_FALSE(splash.Timer1->isActive());

    QList<int> seen; // opacity and enabled state while the window fades
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { seen.append(splash.isEnabled() ? -1 : WindowAlpha(&splash)); });
    probe.start(0);
    splash.show();
    probe.stop();

    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.isEnabled());
    EXPECT_EQ(WindowAlpha(&splash), 198);
    EXPECT_FALSE(seen.contains(-1)) << "input reached the window while it faded";
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_LE(seen.last(), 198);
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 5);

    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 2000);
    EXPECT_FALSE(splash.Timer1->isActive());
}

TEST(SplashTest, TheMainWindowsTimerShowsTheSplashModally)
{
    test::TestContext tc;
    shell::frmMain main(tc.ctx);
    int alpha = -1;
    tc.modal.then([&](QDialog& d) {
        alpha = WindowAlpha(&d);
        EXPECT_NE(dynamic_cast<shell::frmSplash*>(&d), nullptr);
        static_cast<shell::frmSplash&>(d).Timer1_Timer();
        return d.result();
    });
    main.Timer1->setInterval(1);
    main.Timer1->setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tc.modal.shownCount() > 0; }, 2000));
    QTest::qWait(20);
    EXPECT_FALSE(main.Timer1->isEnabled());
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(alpha, 198);
}

TEST(AboutTest, FadesInToOpaqueAndOutToTransparentWhateverClosesIt)
{
    shell::frmAbout about;
    about.show();
    EXPECT_TRUE(about.isEnabled());
    EXPECT_EQ(WindowAlpha(&about), 255);

    QList<int> steps;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { steps.append(WindowAlpha(&about)); });
    probe.start(0);
    about.close();
    probe.stop();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(WindowAlpha(&about), 0);
    // It vanishes for a moment, then steps down from opaque to transparent.
    ASSERT_GE(steps.size(), 3);
    EXPECT_EQ(steps[0], 0);
    EXPECT_EQ(steps[1], 255);
    EXPECT_EQ(steps.last(), 0);
    EXPECT_TRUE(std::is_sorted(steps.begin() + 1, steps.end(), std::greater<int>()));

    // Shown again, it fades in again; Escape closes it the same way.
    about.show();
    EXPECT_EQ(WindowAlpha(&about), 255);
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(WindowAlpha(&about), 0);
}

} // namespace
