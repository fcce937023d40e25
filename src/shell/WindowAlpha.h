#pragma once

class QWidget;

namespace shell {

// Sets a window's opacity, 0 (fully transparent) to 255 (opaque): 0 when done, 1 when the
// opacity is outside 0 to 255 (nothing changed), 2 when it cannot be set (no window, or a
// failure while setting it).
int SetWindowAlpha(QWidget* window, int alpha);

// The opacity last set, 0 to 255.
int WindowAlpha(const QWidget* window);

} // namespace shell
