#pragma once

#include <QString>

class QWidget;

namespace test {

// Key presses for a text, one a character; characters beyond ASCII arrive as
// text of an unnamed key, as an input method gives them.
void typeText(QWidget* box, const QString& text);

} // namespace test
