#pragma once

#include <QString>
#include <QVariant>

namespace db {

class Connection;

// A value of this run that the embedded procedure forms read from their connection:
// the temporary table temp._session(name, value), which lives as long as the
// connection. On SQL Server the hospital's procedures take only what their calls
// send, so nothing is kept there. A script that reads the table creates it first
// (CREATE TEMP TABLE IF NOT EXISTS _session(name TEXT PRIMARY KEY, value)).
void setSessionValue(Connection& c, const QString& name, const QVariant& value);

} // namespace db
