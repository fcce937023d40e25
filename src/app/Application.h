#pragma once

namespace db {
class Connection;
}

namespace app {

// --init --server on an open connection: creates the program's own tables where they are
// missing and prints each table's line; 0, or 1 with the reason on standard error.
int initialiseServer(db::Connection& c);

// Parses the command line, opens the databases and runs the shell.
int run(int argc, char* argv[]);

} // namespace app
