#include "patients/PatientListLinks.h"

#include <QMouseEvent>

namespace patients {

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(2295 / 15, 375 / 15);
    setCursor(Qt::PointingHandCursor);
    setColour("#000080");
}

void LinkLabel::setColour(const char* colour)
{
    setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: #FFC0C0; border: 1px solid #808080; "
                                 "border-radius: 8px; padding: 4px; }")
                      .arg(QString::fromLatin1(colour)));
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    setColour("#FF0000");
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    setColour("#000080");
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT activated();
    QLabel::mouseReleaseEvent(event);
}

} // namespace patients
