#pragma once

class QLineEdit;

namespace ui {

// A click into a masked box beyond what it holds puts the cursor just after the last character
// typed (at the first place of an empty box), as a click beyond the text of a plain box does, so
// that the keys typed next fill the mask from its first blank rather than from the clicked place.
void keepClicksAtTypedEnd(QLineEdit* box);

// The first place to fill after the last character typed into a masked box (its first place
// when it holds none).
int typedEnd(const QLineEdit& box);

} // namespace ui
