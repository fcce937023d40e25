#include "ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace ui {

void fitToScreen(QWidget& window, const QSize& designed)
{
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
