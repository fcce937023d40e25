#pragma once

namespace core {
class AppContext;
}

namespace shell {

// Creates the main window and runs start-up; returns the program's exit code
// after the event loop ends (or at once when start-up ends the program).
int runShell(core::AppContext& ctx);

} // namespace shell
