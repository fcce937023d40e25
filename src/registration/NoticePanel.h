#pragma once

#include <QFont>
#include <QWidget>

namespace registration {

// The bold Verdana of the registration notices.
inline QFont noticeFont(double size)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

// The dark-blue panel with white text across the top of a notice.
inline QWidget* noticePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white;"));
    return panel;
}

} // namespace registration
