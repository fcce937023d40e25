#include "db/ConnectionString.h"

namespace db {

QList<ConnectionStringPart> connectionStringParts(const QString& connectionString)
{
    const QString& s = connectionString;
    const qsizetype n = s.size();
    QList<ConnectionStringPart> parts;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype eq = s.indexOf(u'=', i);
        const qsizetype semi = s.indexOf(u';', i);
        if (eq < 0 || (semi >= 0 && semi < eq)) { // a part without '=': skipped
            if (semi < 0)
                break;
            i = semi + 1;
            continue;
        }
        ConnectionStringPart part;
        part.begin = i;
        while (part.begin < eq && s[part.begin].isSpace())
            ++part.begin;
        part.key = s.mid(i, eq - i).trimmed();
        qsizetype j = eq + 1;
        while (j < n && s[j].isSpace() && s[j] != u';')
            ++j;
        const bool braced = j < n && s[j] == u'{';
        if (braced) {
            ++j;
            while (j < n) {
                if (s[j] == u'}') {
                    if (j + 1 < n && s[j + 1] == u'}') {
                        part.value += u'}';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                part.value += s[j++];
            }
        }
        const qsizetype end = s.indexOf(u';', j);
        part.end = end < 0 ? n : end;
        if (!braced)
            part.value = s.mid(j, part.end - j).trimmed();
        i = end < 0 ? n : end + 1;
        parts.append(std::move(part));
    }
    return parts;
}

QString connectionStringValue(const QString& connectionString, const QStringList& keys)
{
    for (const ConnectionStringPart& part : connectionStringParts(connectionString))
        for (const QString& k : keys)
            if (!part.key.isEmpty() && part.key.compare(k, Qt::CaseInsensitive) == 0)
                return part.value;
    return {};
}

} // namespace db
