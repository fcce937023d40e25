#include "support/UserHands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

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

QStringList clippedTexts(const QWidget* root)
{
    QStringList out;
    auto plain = [](QString t) {
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(u'&');
        t.replace(u'\x01', u'&');
        return t;
    };
    auto widest = [](const QFontMetrics& fm, const QString& text) {
        int w = 0;
        for (const QString& line : text.split(u'\n'))
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    auto report = [&](const QWidget* w, const QString& text) {
        out << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
                   QStringLiteral(": ") + text;
    };
    QList<const QWidget*> all{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        all << w;
    for (const QWidget* w : all) {
        if (!w->isVisible() || w->window() != root->window())
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
                continue;
            // Trailing blanks show nothing.
            QString text = l->buddy() ? plain(l->text()) : l->text();
            while (text.endsWith(u' '))
                text.chop(1);
            const int room = l->contentsRect().width() - 2 * l->margin() - std::max(0, l->indent());
            if (widest(l->fontMetrics(), text) > room)
                report(l, text);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!g->title().isEmpty() && g->fontMetrics().horizontalAdvance(plain(g->title())) + 12 > g->width())
                report(g, g->title());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty() || qobject_cast<const QToolButton*>(b))
                continue;
            const int indicator = qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b) ? 20 : 6;
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            if (widest(b->fontMetrics(), plain(b->text())) + indicator + icon > b->width())
                report(b, plain(b->text()));
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal &&
                e->fontMetrics().horizontalAdvance(e->text()) + 6 > e->contentsRect().width())
                report(e, e->text());
        } else if (const auto* t = qobject_cast<const QTableView*>(w); t && t->model()) {
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                if (t->isColumnHidden(c) || t->columnWidth(c) <= 1)
                    continue;
                for (int r = 0; r < std::min(t->model()->rowCount(), 50); ++r) {
                    const QString text = t->model()->index(r, c).data().toString().trimmed();
                    if (!text.isEmpty() && t->fontMetrics().horizontalAdvance(text) + 6 > t->columnWidth(c)) {
                        report(t, text);
                        break;
                    }
                }
            }
        } else if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
            if (h->orientation() != Qt::Horizontal || !h->model())
                continue;
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i) || h->sectionSize(i) <= 1)
                    continue;
                const QString text = h->model()->headerData(i, Qt::Horizontal).toString().trimmed();
                if (!text.isEmpty() && h->sectionSize(i) < h->sectionSizeHint(i))
                    report(h, text);
            }
        }
    }
    return out;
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
