#include "ui/Modal.h"

#include "core/AppContext.h"

#include <QDialog>

namespace ui {

int runModal(core::AppContext& ctx, QDialog& dialog)
{
    if (!ctx.modalHook)
        return dialog.exec();

    dialog.show();
    int result = QDialog::Rejected;
    try {
        result = ctx.modalHook->run(dialog);
    } catch (...) {
        dialog.hide();
        throw;
    }
    // A handler that left the dialog open (a refused entry) must not leave it on screen.
    if (dialog.isVisible())
        dialog.hide();
    return result;
}

} // namespace ui
