#include "ui/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// The access key of a caption: the letter after a single '&'.
QChar accessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

struct Claim {
    QWidget* owner = nullptr; // the widget that shows the caption
    bool menuTitle = false;
    std::function<void()> run;
};

// How many shown pages hold the widget inside its window.
int frontDepth(const QWidget* w)
{
    int depth = 0;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QWidget* up = p->parentWidget();
        if (qobject_cast<const QStackedWidget*>(up) || qobject_cast<const QMdiSubWindow*>(p))
            ++depth;
    }
    return depth;
}

bool shown(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisible() && w->isEnabled();
}

QList<Claim> claims(QWidget* window, QChar key)
{
    QList<Claim> out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (shown(b, window) && accessKey(b->text()) == key)
            out.append({b, false, [b] {
                            if (b->focusPolicy() != Qt::NoFocus)
                                b->setFocus(Qt::ShortcutFocusReason);
                            b->click();
                        }});
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!shown(bar, window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && bar->isTabEnabled(i) && accessKey(bar->tabText(i)) == key)
                out.append({bar, false, [bar, i] { bar->setCurrentIndex(i); }});
    }
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() && shown(l, window) && shown(l->buddy(), window) && accessKey(l->text()) == key)
            out.append({l, false, [buddy = l->buddy()] { buddy->setFocus(Qt::ShortcutFocusReason); }});
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget()); bar && bar->isVisible())
            for (QAction* a : bar->actions())
                if (a->isVisible() && a->isEnabled() && accessKey(a->text()) == key)
                    out.append({bar, true, [bar, a] {
                                    if (a->menu())
                                        bar->setActiveAction(a);
                                    else
                                        a->trigger();
                                }});
    }
    return out;
}

class AccessKeyScopes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() < Qt::Key_0 ||
            key->key() > Qt::Key_Z)
            return false;
        // The key press that follows a settled key is the key's own: nothing types it.
        if (type != QEvent::ShortcutOverride) {
            if (settled_ != key->key())
                return false;
            if (type == QEvent::KeyRelease)
                settled_ = 0;
            return true;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || qobject_cast<QMenu*>(w->window()))
            return false;
        const QList<Claim> all = claims(w->window(), QChar(key->key()));
        if (all.size() < 2)
            return false;
        int front = -1;
        for (const Claim& c : all)
            front = std::max(front, frontDepth(c.owner));
        const Claim* best = nullptr;
        int inFront = 0, titles = 0;
        for (const Claim& c : all) {
            if (frontDepth(c.owner) != front)
                continue;
            ++inFront;
            if (c.menuTitle) {
                ++titles;
                best = &c;
            } else if (!best) {
                best = &c;
            }
        }
        if (inFront > 1 && titles != 1)
            return false; // a true clash on one page: Qt moves the focus between them
        key->accept();
        settled_ = key->key();
        best->run();
        return true;
    }

private:
    int settled_ = 0;
};

} // namespace

void installAccessKeyScopes()
{
    const QString name = QStringLiteral("AccessKeyScopes");
    if (!qApp || qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* scopes = new AccessKeyScopes(qApp);
    scopes->setObjectName(name);
    qApp->installEventFilter(scopes);
}

} // namespace ui
