#pragma once

#include <QString>
#include <QStringList>

namespace db {

// The value of the first of `keys` (any letter case) in an ODBC connection string
// ("DRIVER={...};SERVER=host;UID=..."), braces removed; empty when none is set.
// A value in braces may hold ';' ("PWD={a;b}"), and "}}" inside braces is one '}'.
QString connectionStringValue(const QString& connectionString, const QStringList& keys);

} // namespace db
