#include "db/EmbeddedConnection.h"

#include "db/Error.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace db {

const QStringList& hospitalDatabases()
{
    static const QStringList names{
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("PATIENT_DATA"), QStringLiteral("STATION"),
        QStringLiteral("INVENTORY"),    QStringLiteral("BUILD_FILE"),   QStringLiteral("CLINICAL_AREA"),
        QStringLiteral("BILLING"),      QStringLiteral("RADIOLOGY"),    QStringLiteral("LABORATORY"),
        QStringLiteral("MEDICARE"),     QStringLiteral("PASSWORD"),     QStringLiteral("REPORTS")};
    return names;
}

namespace {

constexpr int kCacheSize = 64;
constexpr int kBusyTimeoutMs = 15000;

QString translateNames(const QString& sql, quint32* used);

QString driverText(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// --- Clock text -------------------------------------------------------------

QByteArray formatDateTime(const QDateTime& t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    char buf[32];
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(),
                                tm.hour(), tm.minute(), tm.second(), tm.msec());
    return QByteArray(buf, n);
}

QByteArray formatDate(const QDate& d)
{
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return QByteArray(buf, n);
}

// --- Fast parsing of the stored date forms ------------------------------------

bool digits(const unsigned char* s, int n, int& out)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// "yyyy-MM-dd" at the start of s.
bool parseDatePart(const unsigned char* s, int len, QDate& out)
{
    int y, m, d;
    if (len < 10 || s[4] != '-' || s[7] != '-' || !digits(s, 4, y) || !digits(s + 5, 2, m) || !digits(s + 8, 2, d))
        return false;
    out = QDate(y, m, d);
    return out.isValid();
}

// "yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz" (or 'T').
bool parseDateTime(const unsigned char* s, int len, QDateTime& out)
{
    QDate d;
    if (!parseDatePart(s, len, d))
        return false;
    if (len == 10) {
        out = d.startOfDay();
        return true;
    }
    int h = 0, mi = 0, sec = 0, ms = 0;
    if (len < 16 || (s[10] != ' ' && s[10] != 'T') || s[13] != ':' || !digits(s + 11, 2, h) || !digits(s + 14, 2, mi))
        return false;
    if (len > 16) {
        if (len < 19 || s[16] != ':' || !digits(s + 17, 2, sec))
            return false;
        if (len > 19) {
            if (len != 23 || s[19] != '.' || !digits(s + 20, 3, ms))
                return false;
        }
    }
    const QTime t(h, mi, sec, ms);
    if (!t.isValid())
        return false;
    out = QDateTime(d, t);
    return true;
}

// --- SQL Server functions -----------------------------------------------------

bool numericText(const unsigned char* s, int n)
{
    int i = 0;
    while (i < n && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n'))
        ++i;
    while (n > i && (s[n - 1] == ' ' || s[n - 1] == '\t' || s[n - 1] == '\r' || s[n - 1] == '\n'))
        --n;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int mantissa = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++mantissa;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++mantissa;
        }
    }
    if (mantissa == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        int exponent = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    return i == n;
}

void fnIsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    int result = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        result = 1;
        break;
    case SQLITE_TEXT:
        result = numericText(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0])) ? 1 : 0;
        break;
    default:
        break;
    }
    sqlite3_result_int(ctx, result);
}

void fnLen(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char* s = sqlite3_value_text(argv[0]);
    int n = sqlite3_value_bytes(argv[0]);
    while (n > 0 && s[n - 1] == ' ')
        --n;
    qint64 chars = 0;
    for (int i = 0; i < n; ++i)
        if ((s[i] & 0xC0) != 0x80) // count UTF-8 lead bytes only
            ++chars;
    sqlite3_result_int64(ctx, chars);
}

} // namespace

// --- Implementation -------------------------------------------------------------

struct EmbeddedConnection::Impl {
    sqlite3* db = nullptr;
    QDir folder;

    // SQLite attaches at most ten files besides main (SQLITE_MAX_ATTACHED), one short of
    // the eleven other hospital databases. Databases are therefore attached as statements
    // name them; when all places are taken, the one used longest ago that the statement
    // does not need (and that the open transaction has not touched) is detached.
    quint32 attached = 1; // bit i: hospitalDatabases()[i] is attached; main always is
    quint32 pendingPragmas = 0;
    quint64 lastUse[32] = {};
    sqlite3_stmt* attachStmt = nullptr;

    mutable QMutex clockLock;
    QDateTime pinned;

    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        quint64 used = 0;
        quint32 needs = 0;      // databases the statement names
        qsizetype lastRows = 0; // rows of the last run, to size the next result
        int prepares = 0;       // SQLite's re-prepare count when the columns were described
        QStringList fields;
        QList<int> kinds; // column decoration: 0 plain, 1 DATE, 2 DATETIME
    };
    QHash<QString, Cached> cache;
    quint64 tick = 0;

    QHash<QString, NativeProcedure> natives; // "database..name" lower case
    QStringList procedureFolders;
    QHash<QString, QString> resourceProcedures; // "database..name" lower case -> resource path
    bool resourcesIndexed = false;

    ~Impl()
    {
        for (auto& c : cache)
            sqlite3_finalize(c.stmt);
        cache.clear();
        sqlite3_finalize(attachStmt);
        if (db)
            sqlite3_close_v2(db);
    }

    QDateTime now() const
    {
        QMutexLocker lock(&clockLock);
        return pinned.isValid() ? pinned : QDateTime::currentDateTime();
    }

    void exec(const char* sql, const QString& action)
    {
        char* msg = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
            const QString text = msg ? QString::fromUtf8(msg) : driverText(db);
            sqlite3_free(msg);
            throw Error(action, QString::fromUtf8(sql), text);
        }
    }

    static int attachedCount(quint32 mask)
    {
        int n = 0;
        for (quint32 m = mask & ~1u; m; m &= m - 1)
            ++n;
        return n;
    }

    void attach(int index, const QString& action)
    {
        const QString name = hospitalDatabases()[index];
        const QByteArray path = QDir::toNativeSeparators(folder.filePath(name + QStringLiteral(".sqlite"))).toUtf8();
        const QByteArray schema = name.toUtf8();
        if (!attachStmt && sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS ?2", -1, &attachStmt, nullptr) != SQLITE_OK)
            throw Error(action, QStringLiteral("ATTACH DATABASE"), driverText(db));
        sqlite3_bind_text(attachStmt, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(attachStmt, 2, schema.constData(), int(schema.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(attachStmt);
        sqlite3_reset(attachStmt);
        sqlite3_clear_bindings(attachStmt);
        if (rc != SQLITE_DONE)
            throw Error(action, QStringLiteral("ATTACH DATABASE %1").arg(name), driverText(db));
        attached |= 1u << index;
        pendingPragmas |= 1u << index;
        applyPragmas();
    }

    // Journal mode and safety level cannot change inside a transaction; a file attached
    // within one gets them after it (until then SQLite's defaults, the same here, apply).
    void applyPragmas()
    {
        if (!pendingPragmas || !sqlite3_get_autocommit(db))
            return;
        for (int i = 0; i < hospitalDatabases().size(); ++i) {
            if (!(pendingPragmas & attached & (1u << i)))
                continue;
            const QByteArray schema = i == 0 ? QByteArray("main") : hospitalDatabases()[i].toUtf8();
            sqlite3_exec(db, ("PRAGMA " + schema + ".journal_mode=DELETE").constData(), nullptr, nullptr, nullptr);
            sqlite3_exec(db, ("PRAGMA " + schema + ".synchronous=FULL").constData(), nullptr, nullptr, nullptr);
        }
        pendingPragmas = 0;
    }

    bool detach(int index)
    {
        const QByteArray sql = "DETACH DATABASE " + hospitalDatabases()[index].toUtf8();
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false; // in use by the open transaction
        attached &= ~(1u << index);
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->needs & (1u << index)) {
                sqlite3_finalize(it->stmt);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
        return true;
    }

    // Marks the databases of `needs` as used now, for the choice of the one to detach.
    void touch(quint32 needs)
    {
        for (int i = 1; i < hospitalDatabases().size(); ++i)
            if (needs & (1u << i))
                lastUse[i] = tick;
    }

    // Attaches the databases of `needs` that are not attached yet; false when no place
    // can be freed because the open transaction uses every attached database.
    bool tryEnsure(quint32 needs, const QString& action)
    {
        ++tick;
        touch(needs);
        quint32 missing = needs & ~attached;
        for (int i = 1; missing; ++i) {
            if (!(missing & (1u << i)))
                continue;
            missing &= ~(1u << i);
            if (attachedCount(attached) >= sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, -1)) {
                QList<int> candidates;
                for (int k = 1; k < hospitalDatabases().size(); ++k)
                    if ((attached & (1u << k)) && !(needs & (1u << k)))
                        candidates.append(k);
                std::sort(candidates.begin(), candidates.end(),
                          [this](int a, int b) { return lastUse[a] < lastUse[b]; });
                const bool freed =
                    std::any_of(candidates.begin(), candidates.end(), [this](int k) { return detach(k); });
                if (!freed)
                    return false;
            }
            attach(i, action);
        }
        return true;
    }

    void ensure(quint32 needs, const QString& action, const QString& sql)
    {
        if (!tryEnsure(needs, action))
            throw Error(action, sql, QStringLiteral("too many databases in one transaction"));
    }

    // The statements of a translated script, each with the databases it names.
    static QList<std::pair<QByteArray, quint32>> statements(const QByteArray& text)
    {
        QList<std::pair<QByteArray, quint32>> out;
        auto add = [&out](const QByteArray& s) {
            if (s.trimmed().isEmpty())
                return;
            quint32 needs = 0;
            translateNames(QString::fromUtf8(s), &needs);
            out.append({s, needs});
        };
        qsizetype start = 0;
        for (qsizetype pos = text.indexOf(';'); pos >= 0; pos = text.indexOf(';', pos + 1)) {
            const QByteArray candidate = text.mid(start, pos - start + 1);
            if (sqlite3_complete(candidate.constData())) {
                add(candidate);
                start = pos + 1;
            }
        }
        add(text.mid(start));
        return out;
    }

    // Runs one statement of a script to its end.
    void runStatement(const QByteArray& sql, const QString& action)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw Error(action, QString::fromUtf8(sql).trimmed(), driverText(db));
        if (!stmt)
            return; // comment only
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw Error(action, QString::fromUtf8(sql).trimmed(), driverText(db));
    }

    Cached& prepare(const QString& sql, const QString& action)
    {
        auto it = cache.find(sql);
        if (it != cache.end()) {
            it->used = ++tick;
            touch(it->needs);
            if (!(it->needs & ~attached))
                return *it;
            ensure(it->needs, action, sql); // may drop other cached statements
            return *cache.find(sql);
        }
        quint32 needs = 0;
        const QByteArray text = translateNames(sql, &needs).toUtf8();
        ensure(needs, action, sql);
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK)
            throw Error(action, sql, driverText(db));
        if (!stmt)
            throw Error(action, sql, QStringLiteral("the statement is empty"));
        if (tail && *tail) {
            sqlite3_stmt* extra = nullptr;
            const int rc = sqlite3_prepare_v2(db, tail, -1, &extra, nullptr);
            sqlite3_finalize(extra);
            if (rc != SQLITE_OK || extra) {
                sqlite3_finalize(stmt);
                throw Error(action, sql, QStringLiteral("only one statement may be run at a time"));
            }
        }
        if (cache.size() >= kCacheSize) {
            auto oldest = cache.begin();
            for (auto c = cache.begin(); c != cache.end(); ++c)
                if (c->used < oldest->used)
                    oldest = c;
            sqlite3_finalize(oldest->stmt);
            cache.erase(oldest);
        }
        Cached c;
        c.stmt = stmt;
        c.used = ++tick;
        c.needs = needs;
        describe(stmt, c.fields, c.kinds);
        return *cache.insert(sql, c);
    }

    // Translates a script and attaches what it names.
    QByteArray prepareScript(const QString& sql, const QString& action)
    {
        quint32 needs = 0;
        QByteArray text = translateNames(sql, &needs).toUtf8();
        ensure(needs, action, sql);
        return text;
    }

    static void describe(sqlite3_stmt* stmt, QStringList& fields, QList<int>& kinds)
    {
        const int n = sqlite3_column_count(stmt);
        fields.clear();
        kinds.clear();
        fields.reserve(n);
        kinds.reserve(n);
        for (int i = 0; i < n; ++i) {
            fields.append(QString::fromUtf8(sqlite3_column_name(stmt, i)));
            const char* decl = sqlite3_column_decltype(stmt, i);
            int kind = 0;
            if (decl) {
                if (sqlite3_stricmp(decl, "DATE") == 0)
                    kind = 1;
                else if (sqlite3_stricmp(decl, "DATETIME") == 0 || sqlite3_stricmp(decl, "SMALLDATETIME") == 0)
                    kind = 2;
            }
            kinds.append(kind);
        }
    }

    // Binds one value. In Qt 6 a QVariant holding an invalid date or time is not null, so
    // those are checked here; a null QString binds as '' (see Connection).
    static int bind(sqlite3_stmt* stmt, int i, const QVariant& v)
    {
        if (v.isNull())
            return sqlite3_bind_null(stmt, i);
        switch (v.typeId()) {
        case QMetaType::Bool:
            return sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return sqlite3_bind_int64(stmt, i, v.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(stmt, i, v.toDouble());
        case QMetaType::QString: {
            const QString& s = *static_cast<const QString*>(v.constData());
            return sqlite3_bind_text16(stmt, i, s.utf16(), int(s.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        }
        case QMetaType::QByteArray: {
            const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
            return sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            if (!d.isValid())
                return sqlite3_bind_null(stmt, i);
            const QByteArray t = formatDate(d);
            return sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid())
                return sqlite3_bind_null(stmt, i);
            const QByteArray t = formatDateTime(dt);
            return sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        case QMetaType::QTime:
            if (!v.toTime().isValid())
                return sqlite3_bind_null(stmt, i);
            [[fallthrough]];
        default: {
            const QByteArray t = v.toString().toUtf8();
            return sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        }
    }

    // Binds the values of a query or statement: as many as it has placeholders.
    void bindAll(sqlite3_stmt* stmt, const QVariantList& params, const QString& action, const QString& sql)
    {
        const int expected = sqlite3_bind_parameter_count(stmt);
        if (expected != params.size())
            throw Error(
                action, sql,
                QStringLiteral("the statement takes %1 values, %2 were given").arg(expected).arg(params.size()));
        for (int i = 0; i < params.size(); ++i)
            if (bind(stmt, i + 1, params[i]) != SQLITE_OK)
                throw Error(action, sql, driverText(db));
    }

    // Appends one value of the current row. The value is read through sqlite3_column_value,
    // which is safe here as the connection is used by one thread at a time.
    static void appendValue(QVariantList& values, sqlite3_value* v, int kind)
    {
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            values.emplaceBack(qlonglong(sqlite3_value_int64(v)));
            return;
        case SQLITE_FLOAT:
            values.emplaceBack(sqlite3_value_double(v));
            return;
        case SQLITE_TEXT: {
            const auto* s = sqlite3_value_text(v);
            const int n = sqlite3_value_bytes(v);
            if (kind == 1) {
                QDate d;
                if (parseDatePart(s, n, d)) {
                    values.emplaceBack(d);
                    return;
                }
            } else if (kind == 2) {
                QDateTime t;
                if (parseDateTime(s, n, t)) {
                    values.emplaceBack(t);
                    return;
                }
            }
            QString text = QString::fromUtf8(reinterpret_cast<const char*>(s), n);
            if (kind == 1) {
                const QDate d = toDate(text);
                if (d.isValid()) {
                    values.emplaceBack(d);
                    return;
                }
            } else if (kind == 2) {
                const QDateTime t = toDateTime(text);
                if (t.isValid()) {
                    values.emplaceBack(t);
                    return;
                }
            }
            values.emplaceBack(std::move(text));
            return;
        }
        case SQLITE_BLOB: {
            const auto* b = static_cast<const char*>(sqlite3_value_blob(v));
            values.emplaceBack(QByteArray(b, sqlite3_value_bytes(v)));
            return;
        }
        default:
            values.emplaceBack();
            return;
        }
    }

    // Steps a bound statement to its end, collecting up to maxRows rows (all when negative)
    // one after the other in one list. With `prepares` (the statement's re-prepare count when
    // its columns were described), the columns are described again after the first step when
    // SQLite re-prepared the statement for a schema change, rows or none.
    Recordset collect(sqlite3_stmt* stmt, QStringList& fields, QList<int>& kinds, int maxRows, const QString& action,
                      const QString& sql, qsizetype* rowsHint = nullptr, int* prepares = nullptr)
    {
        QVariantList values;
        int n = int(kinds.size());
        if (rowsHint && *rowsHint > 0)
            values.reserve((maxRows >= 0 ? qMin<qsizetype>(*rowsHint, maxRows) : *rowsHint) * n);
        qsizetype count = 0;
        bool first = true;
        while (maxRows < 0 || count < maxRows) {
            const int rc = sqlite3_step(stmt);
            if (first) {
                first = false;
                const int now = prepares ? sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
                if ((prepares && now != *prepares) || sqlite3_column_count(stmt) != n) {
                    describe(stmt, fields, kinds);
                    n = int(kinds.size());
                    if (prepares)
                        *prepares = now;
                }
            }
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW)
                throw Error(action, sql, driverText(db));
            for (int i = 0; i < n; ++i)
                appendValue(values, sqlite3_column_value(stmt, i), kinds[i]);
            ++count;
        }
        if (rowsHint)
            *rowsHint = count;
        return Recordset::fromFlat(fields, std::move(values));
    }

    void indexResources()
    {
        if (resourcesIndexed)
            return;
        resourcesIndexed = true;
        QDirIterator it(QStringLiteral(":/database/procedures"), {QStringLiteral("*.sql")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            resourceProcedures.insert((fi.dir().dirName() + QStringLiteral("..") + fi.completeBaseName()).toLower(),
                                      fi.filePath());
        }
    }

    // The script of a procedure, or a null string when there is none.
    QString findScript(const QString& database, const QString& name)
    {
        indexResources();
        const QString key = (database + QStringLiteral("..") + name).toLower();
        QString path = resourceProcedures.value(key);
        if (path.isEmpty()) {
            for (const QString& folder : procedureFolders) {
                const QDir root(folder);
                for (const QString& dbDir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    if (dbDir.compare(database, Qt::CaseInsensitive) != 0)
                        continue;
                    const QDir dir(root.filePath(dbDir));
                    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
                        if (QFileInfo(file).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
                            path = dir.filePath(file);
                            break;
                        }
                    }
                }
                if (!path.isEmpty())
                    break;
            }
        }
        if (path.isEmpty())
            return QString();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("call %1..%2").arg(database, name), path, f.errorString());
        QString text = QString::fromUtf8(f.readAll());
        if (text.isNull())
            text = QStringLiteral("");
        return text;
    }
};

// --- Name translation -----------------------------------------------------------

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

// Rewrites hospital names into SQLite's and notes which databases the text names.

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

} // namespace

QString EmbeddedConnection::translate(const QString& sql)
{
    return translateNames(sql, nullptr);
}

// --- Connection -------------------------------------------------------------------

EmbeddedConnection::EmbeddedConnection(const QString& folder) : d(std::make_unique<Impl>()), folder_(folder)
{
    const QDir dir(folder);
    const QString action = QStringLiteral("open the data folder");
    for (const QString& name : hospitalDatabases()) {
        const QString path = dir.filePath(name + QStringLiteral(".sqlite"));
        if (!QFileInfo::exists(path))
            throw Error(action, path, QStringLiteral("The database file %1 is missing.").arg(path));
    }
    const QByteArray mainPath = QDir::toNativeSeparators(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite"))).toUtf8();
    // A connection is used by one thread at a time, so SQLite's own locking is not needed.
    if (sqlite3_open_v2(mainPath.constData(), &d->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const QString text = d->db ? driverText(d->db) : QStringLiteral("out of memory");
        throw Error(action, QString::fromUtf8(mainPath), text);
    }
    sqlite3_extended_result_codes(d->db, 1);
    sqlite3_busy_timeout(d->db, kBusyTimeoutMs);

    d->folder = dir;
    d->exec("PRAGMA main.journal_mode=DELETE", action);
    d->exec("PRAGMA main.synchronous=FULL", action);
    const int places = sqlite3_limit(d->db, SQLITE_LIMIT_ATTACHED, -1);
    for (int i = 1; i < hospitalDatabases().size() && i <= places; ++i)
        d->attach(i, action);
    d->exec("PRAGMA foreign_keys=ON", action);
    d->exec("CREATE TABLE IF NOT EXISTS main._writelock(n INTEGER)", action);

    // ISNULL(a, b) is rewritten to SQLite's IFNULL by translate().
    Impl* impl = d.get();
    const int flags = SQLITE_UTF8;
    sqlite3_create_function_v2(d->db, "ISNUMERIC", 1, flags | SQLITE_DETERMINISTIC, nullptr, fnIsNumeric, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(d->db, "LEN", 1, flags | SQLITE_DETERMINISTIC, nullptr, fnLen, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(
        d->db, "GETDATE", 0, flags, impl,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            const auto* self = static_cast<const Impl*>(sqlite3_user_data(ctx));
            const QByteArray t = formatDateTime(self->now());
            sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        },
        nullptr, nullptr, nullptr);
}

EmbeddedConnection::~EmbeddedConnection() = default;

sqlite3* EmbeddedConnection::handle() const
{
    return d->db;
}

QDateTime EmbeddedConnection::serverNow()
{
    return d->now();
}

QString EmbeddedConnection::connectionString() const
{
    return folder_;
}

void EmbeddedConnection::pinServerClock(const QDateTime& at)
{
    QMutexLocker lock(&d->clockLock);
    d->pinned = at;
}

void EmbeddedConnection::registerProcedure(const QString& database, const QString& name, NativeProcedure fn)
{
    d->natives.insert((database + QStringLiteral("..") + name).toLower(), std::move(fn));
}

void EmbeddedConnection::addProcedureFolder(const QString& dir)
{
    if (!d->procedureFolders.contains(dir))
        d->procedureFolders.append(dir);
}

namespace {

const QString kRolledBack = QStringLiteral("the transaction was rolled back by the database");

// Resets and unbinds a cached statement when it goes out of use.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

void EmbeddedConnection::requireOpenTransaction(const QString& action, const QString& statement) const
{
    // SQLite ends a transaction by itself on some failures (a full disk, an I/O error); what
    // follows would run and commit on its own while the caller thinks it is inside one.
    if (inTransaction() && sqlite3_get_autocommit(d->db))
        throw Error(action, statement, kRolledBack);
}

Recordset EmbeddedConnection::doQuery(const QString& sql, const QVariantList& params, int maxRows)
{
    const QString action = QStringLiteral("read from the database");
    requireOpenTransaction(action, sql);
    Impl::Cached& c = d->prepare(sql, action);
    StatementUse use{c.stmt};
    d->bindAll(c.stmt, params, action, sql);
    return d->collect(c.stmt, c.fields, c.kinds, maxRows, action, sql, &c.lastRows, &c.prepares);
}

int EmbeddedConnection::doExecute(const QString& sql, const QVariantList& params)
{
    const QString action = QStringLiteral("write to the database");
    requireOpenTransaction(action, sql);
    Impl::Cached& c = d->prepare(sql, action);
    StatementUse use{c.stmt};
    d->bindAll(c.stmt, params, action, sql);
    const qint64 before = sqlite3_total_changes64(d->db);
    int rc;
    while ((rc = sqlite3_step(c.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw Error(action, sql, driverText(d->db));
    return sqlite3_total_changes64(d->db) == before ? 0 : int(sqlite3_changes64(d->db));
}

Recordset EmbeddedConnection::doCall(const QString& database, const QString& name, const QList<ProcArg>& args)
{
    const QString full = database + QStringLiteral("..") + name;
    const QString action = QStringLiteral("call ") + full;
    requireOpenTransaction(action, full);
    const auto native = d->natives.constFind(full.toLower());
    if (native != d->natives.constEnd()) {
        auto tx = transaction(TransactionMode::Immediate);
        Recordset rs = (*native)(*this, args);
        tx.commit();
        return rs;
    }
    const QString script = d->findScript(database, name);
    if (script.isNull())
        throw Error(action, full, QStringLiteral("The procedure %1 does not exist.").arg(full));

    const QByteArray text = d->prepareScript(script, action);
    auto tx = transaction(TransactionMode::Immediate);
    Recordset result;
    bool haveResult = false;
    const char* pos = text.constData();
    const char* end = pos + text.size();
    while (pos < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(d->db, pos, int(end - pos), &stmt, &tail) != SQLITE_OK)
            throw Error(action, QString::fromUtf8(pos, end - pos).trimmed(), driverText(d->db));
        const QString statement = QString::fromUtf8(pos, tail - pos).trimmed();
        pos = tail;
        if (!stmt)
            continue; // blank or comment only
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= count; ++i) {
            const char* pname = sqlite3_bind_parameter_name(stmt, i);
            int index = 0;
            if (pname && (pname[1] == 'p' || pname[1] == 'P')) {
                bool ok = false;
                index = QByteArray(pname + 2).toInt(&ok);
                if (!ok)
                    index = 0;
            }
            const QVariant v = index >= 1 && index <= args.size() ? args[index - 1].value : QVariant();
            if (Impl::bind(stmt, i, v) != SQLITE_OK)
                throw Error(action, statement, driverText(d->db));
        }
        QStringList fields;
        QList<int> kinds;
        Impl::describe(stmt, fields, kinds);
        Recordset rows = d->collect(stmt, fields, kinds, -1, action, statement);
        if (!fields.isEmpty()) {
            result = std::move(rows);
            haveResult = true;
        }
    }
    for (const ProcArg& a : args) {
        if (!a.output)
            continue;
        QVariant v;
        if (haveResult && !result.isEmpty() && result.hasField(a.name))
            v = result.at(0, a.name);
        result.setOutput(a.name, v);
    }
    tx.commit();
    return result;
}

void EmbeddedConnection::executeScript(const QString& sql, const QString& action)
{
    for (const auto& [statement, needs] : Impl::statements(translate(sql).toUtf8())) {
        d->ensure(needs, action, QString::fromUtf8(statement).trimmed());
        d->runStatement(statement, action);
    }
}

bool EmbeddedConnection::executeScriptInBatches(const QString& sql, const QString& action,
                                                const std::function<void()>& finish,
                                                const std::function<bool()>& wanted)
{
    if (inTransaction())
        throw Error(action, QString(), QStringLiteral("a script in batches cannot run inside a transaction"));
    std::optional<Transaction> tx;
    tx.emplace(*this, TransactionMode::Immediate);
    if (wanted && !wanted()) {
        tx->commit();
        return false;
    }
    for (const auto& [statement, needs] : Impl::statements(translate(sql).toUtf8())) {
        if (!d->tryEnsure(needs, action)) {
            tx->commit(); // the script names more databases than can be attached at once
            tx.emplace(*this, TransactionMode::Immediate);
            d->ensure(needs, action, QString::fromUtf8(statement).trimmed());
        }
        d->runStatement(statement, action);
    }
    if (finish)
        finish();
    tx->commit();
    return true;
}

void EmbeddedConnection::doBegin(int level, TransactionMode mode)
{
    const QString action = QStringLiteral("start a transaction");
    if (level == 0) {
        d->exec("BEGIN", action);
        if (mode == TransactionMode::Immediate) {
            // BEGIN IMMEDIATE would lock every attached file, and a locked file cannot be
            // detached to make room for another. Taking main's write lock first serialises
            // the writers just as well: every immediate transaction starts with it.
            try {
                d->exec("UPDATE main._writelock SET n = n WHERE 0", action);
            } catch (...) {
                sqlite3_exec(d->db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
    } else {
        requireOpenTransaction(action, QString());
        d->exec(QByteArray("SAVEPOINT lv" + QByteArray::number(level)).constData(), action);
        if (mode == TransactionMode::Immediate) {
            // The outer level may be Deferred and not have written yet: take the write lock
            // now (a no-op when it is held already).
            try {
                d->exec("UPDATE main._writelock SET n = n WHERE 0", action);
            } catch (...) {
                const QByteArray n = QByteArray::number(level);
                sqlite3_exec(d->db, QByteArray("ROLLBACK TO lv" + n).constData(), nullptr, nullptr, nullptr);
                sqlite3_exec(d->db, QByteArray("RELEASE lv" + n).constData(), nullptr, nullptr, nullptr);
                throw;
            }
        }
    }
}

void EmbeddedConnection::doCommit(int level)
{
    const QString action = QStringLiteral("commit the transaction");
    if (level == 0) {
        d->exec("COMMIT", action);
        d->applyPragmas();
    } else {
        d->exec(QByteArray("RELEASE lv" + QByteArray::number(level)).constData(), action);
    }
}

void EmbeddedConnection::doRollback(int level)
{
    if (sqlite3_get_autocommit(d->db))
        return; // SQLite already rolled the transaction back
    const QString action = QStringLiteral("roll back the transaction");
    if (level == 0) {
        d->exec("ROLLBACK", action);
        d->applyPragmas();
    } else {
        const QByteArray n = QByteArray::number(level);
        d->exec(QByteArray("ROLLBACK TO lv" + n).constData(), action);
        d->exec(QByteArray("RELEASE lv" + n).constData(), action);
    }
}

} // namespace db
