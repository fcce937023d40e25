#include "db/Open.h"

#include "core/AppContext.h"
#include "db/DataFolder.h"
#include "db/EmbeddedConnection.h"
#include "db/OdbcConnection.h"

namespace db {

std::unique_ptr<Connection> open(const core::LocalSettings& settings, bool folderChecked)
{
    if (!settings.serverConnection.isEmpty())
        return std::make_unique<OdbcConnection>(settings.serverConnection);
    if (!folderChecked)
        datafolder::check(settings.dataFolder);
    return std::make_unique<EmbeddedConnection>(settings.dataFolder);
}

} // namespace db
