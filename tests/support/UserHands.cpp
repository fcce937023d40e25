#include "support/UserHands.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace test {

namespace {

QString caption(const QAction* a)
{
    QString t = a->text();
    t.remove(u'&');
    return t.trimmed();
}

QAction* find(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions)
        if (!a->isSeparator() && caption(a) == text)
            return a;
    return nullptr;
}

} // namespace

QString unreachable(const QWidget* w)
{
    if (!w)
        return QStringLiteral("no widget");
    if (!w->isVisible())
        return QStringLiteral("hidden");
    if (!w->isEnabled())
        return QStringLiteral("disabled");
    const QRegion seen = w->visibleRegion();
    if (seen.isEmpty())
        return QStringLiteral("covered or scrolled away");
    const QRect onScreen(w->mapToGlobal(seen.boundingRect().topLeft()), seen.boundingRect().size());
    if (!kScreen.contains(onScreen))
        return QStringLiteral("outside the 1024x768 screen");
    return {};
}

void click(QWidget* w)
{
    const QString why = unreachable(w);
    ASSERT_TRUE(why.isEmpty()) << (w ? w->objectName().toStdString() : std::string()) << ": " << why.toStdString();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->visibleRegion().boundingRect().center());
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window->window())
        target = window;
    QTest::keyClick(target, key, modifiers);
}

void type(QWidget* window, const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window->window())
            target = window;
        QTest::keyClick(target, c.toLatin1());
    }
}

void pickMenu(QMainWindow& w, const QStringList& path)
{
    ASSERT_FALSE(path.isEmpty());
    QAction* title = find(w.menuBar()->actions(), path.first());
    ASSERT_TRUE(title && title->isVisible() && title->isEnabled()) << path.first().toStdString();
    w.menuBar()->setActiveAction(title); // opens the menu
    QMenu* menu = title->menu();
    ASSERT_TRUE(menu);
    for (qsizetype i = 1; i < path.size(); ++i) {
        ASSERT_TRUE(menu->isVisible()) << path[i - 1].toStdString();
        QAction* a = find(menu->actions(), path[i]);
        ASSERT_TRUE(a && a->isVisible() && a->isEnabled()) << path[i].toStdString();
        const QRect at = menu->actionGeometry(a);
        if (i + 1 < path.size()) {
            ASSERT_TRUE(a->menu()) << path[i].toStdString();
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Right);
            menu = a->menu();
        } else {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at.center());
        }
    }
}

} // namespace test
