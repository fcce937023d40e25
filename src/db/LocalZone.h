#pragma once

namespace db {

// Makes the C library read the local time zone once instead of checking its file at every
// conversion; called as a connection opens (see LocalZone.cpp).
void readLocalZoneOnce();

} // namespace db
