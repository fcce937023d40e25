#pragma once

namespace app {

// Parses the command line, opens the databases and runs the shell.
int run(int argc, char* argv[]);

} // namespace app
