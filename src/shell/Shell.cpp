#include "shell/Shell.h"

#include "core/AppContext.h"
#include "shell/Startup.h"
#include "ui/Messages.h"

#include <QApplication>
#include <memory>

namespace shell {

int runShell(core::AppContext& ctx)
{
    std::unique_ptr<ui::BoxMessages> boxes;
    if (!ctx.messages) {
        boxes = std::make_unique<ui::BoxMessages>(ui::kProgramTitle);
        ctx.messages = boxes.get();
    }

    int code = 0;
    {
        Startup startup(ctx);
        if (startup.run()) {
            // Whatever closes the main window, the program ends after its shut-down.
            startup.setOnEnded([] { QCoreApplication::exit(0); });
            code = QApplication::exec();
            startup.shutDown();
            if (code == 0)
                code = startup.exitCode();
        } else {
            code = startup.exitCode();
        }
    }

    if (boxes)
        ctx.messages = nullptr;
    return code;
}

} // namespace shell
