#include "patients/PatientListLinks.h"

#include "shared/TextHelpers.h"

#include <QMouseEvent>
#include <QPainter>

namespace patients {

namespace {

const QColor kLinkColour(0x00, 0x00, 0x80);
const QColor kHoverColour(0xFF, 0x00, 0x00);

} // namespace

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(2295 / 15, 375 / 15);
    setCursor(Qt::PointingHandCursor);
    // The caption inside a 1 px border and 4 px of padding (painted in paintEvent).
    setContentsMargins(5, 5, 5, 5);
    setColour(kLinkColour);
}

void LinkLabel::setColour(const QColor& colour)
{
    shared::SetTextColour(this, colour);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(QColor(0xFF, 0xC0, 0xC0));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    QLabel::paintEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setColour(kHoverColour);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setColour(kLinkColour);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT activated();
    QLabel::mouseReleaseEvent(event);
}

} // namespace patients
