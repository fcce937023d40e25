#include "db/ConnectionString.h"

namespace db {

QString connectionStringValue(const QString& connectionString, const QStringList& keys)
{
    const QString& s = connectionString;
    const qsizetype n = s.size();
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
        const QString key = s.mid(i, eq - i).trimmed();
        qsizetype j = eq + 1;
        while (j < n && s[j].isSpace() && s[j] != u';')
            ++j;
        QString value;
        if (j < n && s[j] == u'{') {
            ++j;
            while (j < n) {
                if (s[j] == u'}') {
                    if (j + 1 < n && s[j + 1] == u'}') {
                        value += u'}';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += s[j++];
            }
            const qsizetype end = s.indexOf(u';', j);
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype end = s.indexOf(u';', j);
            value = s.mid(j, (end < 0 ? n : end) - j).trimmed();
            i = end < 0 ? n : end + 1;
        }
        for (const QString& k : keys)
            if (!key.isEmpty() && key.compare(k, Qt::CaseInsensitive) == 0)
                return value;
    }
    return {};
}

} // namespace db
