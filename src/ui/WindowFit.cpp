#include "ui/WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// Fits a window again when it first shows: before that its frame is not known.
class FitAtShow : public QObject {
public:
    explicit FitAtShow(QWidget& window) : QObject(&window) { setObjectName(kName); }
    static constexpr const char* kName = "ui_fitAtShow";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto& window = static_cast<QWidget&>(*watched);
            window.removeEventFilter(this);
            deleteLater();
            // The frame is known once the window system has shown the window.
            QTimer::singleShot(0, &window, [w = &window] { fitToScreen(*w, w->size()); });
        }
        return false;
    }
};

} // namespace

void fitToScreen(QWidget& window, const QSize& designed)
{
    if (!window.isVisible() && window.isWindow() &&
        !window.findChild<QObject*>(QString::fromLatin1(FitAtShow::kName), Qt::FindDirectChildrenOnly)) {
        auto* again = new FitAtShow(window);
        window.installEventFilter(again);
    }
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(designed);
        return;
    }
    const QRect area = screen->availableGeometry();
    // Leave room for the frame a window manager adds.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    window.resize(designed.boundedTo(room).expandedTo(window.minimumSize()));
    QPoint at = window.pos();
    at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - window.width() - frame.width())));
    at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - window.height() - frame.height())));
    window.move(at);
}

} // namespace ui
