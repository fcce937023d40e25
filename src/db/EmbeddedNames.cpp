#include "db/EmbeddedConnectionImpl.h"

#include <QFile>
#include <QMutex>

namespace db {

namespace {

bool identStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool identChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Position of a hospital database name in hospitalDatabases(), or -1.
int databaseIndex(QStringView word)
{
    const QStringList& names = hospitalDatabases();
    for (int i = 0; i < names.size(); ++i)
        if (word.size() == names[i].size() && word.compare(names[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The databases a function script names, so that a statement calling it attaches them too.
quint32 scriptDatabases(const QString& key)
{
    static QMutex mutex;
    static QHash<QString, quint32> known;
    {
        const QMutexLocker lock(&mutex);
        const auto it = known.constFind(key);
        if (it != known.constEnd())
            return *it;
    }
    quint32 used = 0;
    QFile f(functionScripts().value(key));
    if (f.open(QIODevice::ReadOnly))
        translateNames(QString::fromUtf8(f.readAll()), &used);
    const QMutexLocker lock(&mutex);
    known.insert(key, used);
    return used;
}

// A function script called as DATABASE..name( (the name from `at`): writes its plain name
// and moves `i` past the name; the databases the script names are noted in `used`.
bool callsFunction(const QString& sql, QStringView database, qsizetype at, qsizetype* i, QString* out, quint32* used)
{
    qsizetype end = at;
    while (end < sql.size() && identChar(sql[end]))
        ++end;
    qsizetype k = end;
    while (k < sql.size() && sql[k].isSpace())
        ++k;
    if (end == at || k >= sql.size() || sql[k] != u'(')
        return false;
    const QStringView name = QStringView(sql).mid(at, end - at);
    const QString key = (database.toString() + QStringLiteral("..") + name.toString()).toLower();
    if (!functionScripts().contains(key))
        return false;
    if (used)
        *used |= scriptDatabases(key);
    *out += name;
    *i = end;
    return true;
}

} // namespace

QString translateNames(const QString& sql, quint32* used)
{
    const qsizetype n = sql.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'') { // string literal, '' escapes a quote
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == u'\'') {
                    if (j + 1 < n && sql[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') { // comment to the end of the line
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') { // block comment, to its end or the text's
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'"' || c == u'[') { // quoted identifier
            const QChar close = c == u'"' ? u'"' : u']';
            qsizetype j = sql.indexOf(close, i + 1);
            j = j < 0 ? n : j + 1;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (identStart(c) && (i == 0 || (!identChar(sql[i - 1]) && sql[i - 1] != u'.'))) {
            qsizetype j = i + 1;
            while (j < n && identChar(sql[j]))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            qsizetype skip = 0;
            if (j + 1 < n && sql[j] == u'.' && sql[j + 1] == u'.')
                skip = 2;
            else if (j + 4 < n && sql[j] == u'.' &&
                     QStringView(sql).mid(j + 1, 3).compare(u"dbo", Qt::CaseInsensitive) == 0 && sql[j + 4] == u'.')
                skip = 5;
            if (word.compare(u"ISNULL", Qt::CaseInsensitive) == 0) {
                qsizetype k = j;
                while (k < n && sql[k].isSpace())
                    ++k;
                if (k < n && sql[k] == u'(') { // SQLite reads ISNULL as an operator; IFNULL means the same
                    out += QStringLiteral("IFNULL");
                    i = j;
                    continue;
                }
            }
            // Only NAME..x and NAME.dbo.x are hospital names. NAME.x is SQLite's own form
            // (or an alias spelled like a database) and stays as it is; it may still name an
            // attached database, so the database is noted.
            const int index = j < n && sql[j] == u'.' ? databaseIndex(word) : -1;
            if (index >= 0) {
                if (used)
                    *used |= 1u << index;
                if (skip && callsFunction(sql, word, j + skip, &i, &out, used))
                    continue;
                if (skip) {
                    out += index == 0 ? QStringLiteral("main.") : hospitalDatabases()[index] + u'.';
                    i = j + skip;
                    continue;
                }
            }
            out += word;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString EmbeddedConnection::translate(const QString& sql)
{
    return translateNames(sql, nullptr);
}

} // namespace db
