#pragma once

class QSize;
class QWidget;

namespace ui {

// Pixels of a length given in twips (15 to a pixel at 96 dpi), rounded.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

// Resizes a top-level window to its designed size, shrunk where needed to the
// available area of its screen, and moves it so that the whole of it lies
// within that area with its frame (a 1024 x 768 station must reach every control). A title
// bar not reported yet is given room as the style draws one. A window not shown yet is fitted
// again once it shows, and again whenever the frame its window system reports changes.
void fitToScreen(QWidget& window, const QSize& designed);

} // namespace ui
