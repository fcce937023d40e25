#pragma once

class QWidget;

namespace core {
class AppContext;
}

namespace assessment {

struct CashPickTarget;

// Shows the cash patient picker modally on ctx.flow.gCashSearchText. A pick
// fills target (the older assessment form; may be null) or, in cash mode,
// shows the cash patient form through ctx.flow.openCashForm; "&Register"
// closes the picker and shows the quick cash registration, whose save opens a
// new picker on the registered patient with the same target.
void OpenCashPicker(core::AppContext& ctx, QWidget* parent, const CashPickTarget* target);

} // namespace assessment
