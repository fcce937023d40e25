#include "db/SessionValues.h"

#include "db/Connection.h"
#include "db/SqlTexts.h"

namespace db {

void setSessionValue(Connection& c, const QString& name, const QVariant& value)
{
    if (c.backend() != Backend::Embedded)
        return;
    sqltexts::NotForServer own;
    c.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS _session(name TEXT PRIMARY KEY, value)"));
    c.execute(QStringLiteral("INSERT OR REPLACE INTO temp._session(name, value) VALUES (?, ?)"), {name, value});
}

} // namespace db
