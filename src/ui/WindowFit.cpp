#include "ui/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSize>
#include <QStyle>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// The frame a window system adds around the window, as far as it is known. A title bar
// that the window system has not reported yet (a window manager reports its frame only
// some time after the window shows) is given room all the same.
QMargins frameOf(const QWidget& window)
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    QMargins m(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
               frame.bottom() - client.bottom());
    const Qt::WindowFlags flags = window.windowFlags();
    const bool titled = window.isWindow() && !(flags & Qt::FramelessWindowHint) &&
                        (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowTitleHint));
    if (titled)
        m.setTop(qMax(m.top(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)));
    return m;
}

void fit(QWidget& window, const QSize& designed, const QMargins& frame)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(designed);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = (area.size() - around).expandedTo(QSize(1, 1));
    window.resize(designed.boundedTo(room).expandedTo(window.minimumSize()));
    // The position is the frame's top-left corner.
    QPoint at = window.pos();
    at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - window.width() - around.width())));
    at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - window.height() - around.height())));
    window.move(at);
}

// Fits a window again when it first shows, and whenever the frame its window system
// reports changes (a window manager's title bar becomes known after the show).
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, const QSize& designed) : QObject(&window), designed(designed)
    {
        setObjectName(kName);
        window.installEventFilter(this);
    }
    static constexpr const char* kName = "ui_frameWatch";
    QSize designed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        auto& window = static_cast<QWidget&>(*watched);
        const bool firstShow = event->type() == QEvent::Show && !shown_;
        const bool moved = event->type() == QEvent::Move && shown_ && frameOf(window) != fittedFor_;
        if (firstShow || moved) {
            shown_ = true;
            QTimer::singleShot(0, this, [this, w = &window] {
                fittedFor_ = frameOf(*w);
                fit(*w, designed, fittedFor_);
            });
        }
        return false;
    }

private:
    bool shown_ = false;
    QMargins fittedFor_;
};

} // namespace

void fitToScreen(QWidget& window, const QSize& designed)
{
    if (window.isWindow()) {
        auto* watch = window.findChild<FrameWatch*>(QString::fromLatin1(FrameWatch::kName), Qt::FindDirectChildrenOnly);
        if (watch)
            watch->designed = designed;
        else if (!window.isVisible())
            new FrameWatch(window, designed);
    }
    fit(window, designed, frameOf(window));
}

} // namespace ui
