#pragma once

#include "db/Connection.h"

#include <memory>

namespace core {
struct LocalSettings;
}

namespace db {

// Opens the shared connection the settings name: the SQL Server connection
// string when one is set, else the embedded data folder, whose files must all be
// there and sound (a db::Error naming the file or folder otherwise). folderChecked: the
// folder has just been checked (the start's preparation of it), and is not again.
std::unique_ptr<Connection> open(const core::LocalSettings& settings, bool folderChecked = false);

} // namespace db
