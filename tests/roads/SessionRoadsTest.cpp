// Roads of the session: log-in, lock and unlock, exit.
#include "RoadHarness.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(SessionRoads, LockThenUnlockWithTheSameEmployee)
{
    road::Road r;
    EXPECT_TRUE(r.met().size() == 1 && r.met().first().answered) << r.metTexts().join(u'\n').toStdString();
    r.onModal(QString(), [&](QWidget& lock) {
        EXPECT_TRUE(r.has(QStringLiteral("STAND BY MODE"), &lock));
        r.press(Qt::Key_Escape); // Esc does not unlock
        ASSERT_TRUE(lock.isVisible());
        r.onModal(QString(), [&](QWidget& login) {
            r.type(QStringLiteral("txtEmployeeCode"), QStringLiteral("DEMO"), &login);
            r.type(QStringLiteral("txtAccessCode"), QStringLiteral("demo"), &login);
            r.press(Qt::Key_Return);
        });
        r.click(QStringLiteral("Unlock"), &lock);
    });
    r.menu({QStringLiteral("Maintenance"), QStringLiteral("Lock")});
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(r.main().isVisible());
}

// Ctrl+L, then the lock iconified as the window manager's minimise does: it is back at once
// over the patient list, and the next Ctrl+L leaves it there.
TEST(SessionRoads, TheLockComesBackWhenIconified)
{
    road::Road r;
    QWidget* list = r.find(QStringLiteral("ListView1"));
    auto covered = [&](QWidget& lock) {
        QWidget* cover = lock.parentWidget();
        return cover && cover->isVisible() && !cover->isMinimized() && lock.isVisible() && !lock.isMinimized() &&
               cover->frameGeometry().contains(r.main().frameGeometry());
    };
    r.onModal(QString(), [&](QWidget& lock) {
        ASSERT_TRUE(covered(lock));
        for (QWidget* iconified : {&lock, lock.parentWidget()}) {
            iconified->setWindowState(Qt::WindowMinimized);
            EXPECT_TRUE(road::Road::waitFor([&] { return covered(lock); }, 2000));
            r.press(Qt::Key_L, Qt::ControlModifier);
            EXPECT_TRUE(covered(lock));
            EXPECT_EQ(QApplication::activeModalWidget(), &lock);
        }
        EXPECT_FALSE(road::Road::unreachable(list).isEmpty());
        r.onModal(QString(), [&](QWidget& login) {
            r.type(QStringLiteral("txtEmployeeCode"), QStringLiteral("DEMO"), &login);
            r.type(QStringLiteral("txtAccessCode"), QStringLiteral("demo"), &login);
            r.press(Qt::Key_Return);
        });
        r.click(QStringLiteral("Unlock"), &lock);
    });
    r.press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(SessionRoads, ExitClosesTheLogInRow)
{
    road::Road r;
    const QVariant sequence = r.scalar(QStringLiteral("select max(logsequence) from HEMODIALYSIS..tbHemo_UserLogin "
                                                      "where EmployeeID = 'DEMO'"));
    r.menu({QStringLiteral("File"), QStringLiteral("Exit")});
    ASSERT_TRUE(road::Road::waitFor([&] { return !r.main().isVisible(); }));
    EXPECT_FALSE(r.scalar(QStringLiteral("select LogOutDate from HEMODIALYSIS..tbHemo_UserLogin where logsequence = ?"),
                          {sequence})
                     .isNull());
}

} // namespace
