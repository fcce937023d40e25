#pragma once

class QDialog;

namespace core {
class AppContext;
}

namespace ui {

// Tests install a hook that acts on a dialog (fills it, presses a button)
// instead of entering its modal loop.
class ModalHook {
public:
    virtual ~ModalHook() = default;
    // Called with the dialog shown; returns the dialog's result code.
    virtual int run(QDialog& dialog) = 0;
};

// Shows a dialog modally (or hands it to the test hook) and returns its result.
int runModal(core::AppContext& ctx, QDialog& dialog);

} // namespace ui
