#pragma once

#include <QString>

namespace core {
class AppContext;
}

namespace shared {

// gServerDateTime from the server clock; unchanged when no row comes back.
void LoadServerDate(core::AppContext& ctx);
bool DoesFileExist(const QString& path);
// The mark-up switches of HEMODIALYSIS..tbHemo_settings.
void LoadMarkupSettings(core::AppContext& ctx);
// The pricing and workflow switches of HEMODIALYSIS..tbHemo_settings.
void LoadHemoSettings(core::AppContext& ctx);

} // namespace shared
