#include "shell/WindowAlpha.h"

#include <QWidget>
#include <cmath>
#include <exception>

namespace shell {

int SetWindowAlpha(QWidget* window, int alpha)
{
    if (alpha < 0 || alpha > 255)
        return 1;
    if (!window)
        return 2;
    try {
        window->setWindowOpacity(alpha / 255.0);
    } catch (const std::exception&) {
        return 2;
    }
    return 0;
}

int WindowAlpha(const QWidget* window)
{
    return window ? int(std::lround(window->windowOpacity() * 255.0)) : 0;
}

} // namespace shell
