#pragma once

#include <QDateTime>

namespace db {

// Makes the C library read the local time zone once instead of checking its file at every
// conversion; called as a connection opens (see LocalZone.cpp).
void readLocalZoneOnce();

// The local date-time of a wall-clock date and time: the same value as QDateTime(date, time).
// Where the local zone keeps one offset (after its last change of offset, with no change
// known ahead) it is made from that offset, without the C library's mktime. The zone is
// read at the first call; a later change of TZ is not seen.
QDateTime localDateTime(QDate date, QTime time);
// The same as date.startOfDay(), made in the same way.
QDateTime localStartOfDay(QDate date);

} // namespace db
