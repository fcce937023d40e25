#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {

// One `key=value` part of an ODBC connection string: the key as written (trimmed), the value
// with its braces removed, and where the part stands in the string (from its key up to, not
// including, the ';' that ends it).
struct ConnectionStringPart {
    QString key;
    QString value;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The parts of an ODBC connection string ("DRIVER={...};SERVER=host;UID=..."), in order.
// A value in braces may hold ';' ("PWD={a;b}"), and "}}" inside braces is one '}'; a part
// without '=' is skipped.
QList<ConnectionStringPart> connectionStringParts(const QString& connectionString);

// The value of the first part whose key is one of `keys` (any letter case), braces removed;
// empty when none is set.
QString connectionStringValue(const QString& connectionString, const QStringList& keys);

} // namespace db
