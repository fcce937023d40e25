#include "db/EmbeddedConnectionImpl.h"

#include "db/Error.h"
#include "db/LocalZone.h"
#include "db/TextFolding.h"

#include <QStringEncoder>

#include <cstdio>
#include <cstring>

namespace db {

// --- Clock text -------------------------------------------------------------

namespace {

char* putDigits(char* out, int value, int digits)
{
    for (int k = digits - 1; k >= 0; --k) {
        out[k] = char('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

} // namespace

int writeDate(char* out, const QDate& d)
{
    const int y = d.year();
    if (y < 0 || y > 9999)
        return std::snprintf(out, kStoredDateRoom, "%04d-%02d-%02d", y, d.month(), d.day());
    char* p = putDigits(out, y, 4);
    *p++ = '-';
    p = putDigits(p, d.month(), 2);
    *p++ = '-';
    p = putDigits(p, d.day(), 2);
    return int(p - out);
}

int writeDateTime(char* out, const QDateTime& t)
{
    const QTime tm = t.time();
    const int n = writeDate(out, t.date());
    if (n != 10)
        return n + std::snprintf(out + n, size_t(kStoredDateRoom - n), " %02d:%02d:%02d.%03d", tm.hour(), tm.minute(),
                                 tm.second(), tm.msec());
    char* p = out + n;
    *p++ = ' ';
    p = putDigits(p, tm.hour(), 2);
    *p++ = ':';
    p = putDigits(p, tm.minute(), 2);
    *p++ = ':';
    p = putDigits(p, tm.second(), 2);
    *p++ = '.';
    p = putDigits(p, tm.msec(), 3);
    return int(p - out);
}

namespace {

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
        out = localStartOfDay(d);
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
    out = localDateTime(d, t);
    return true;
}

// Whether the text of n bytes at s, all ASCII, is the one `known` holds: converting it would
// give the same value.
bool sameText(const QVariant& known, const unsigned char* s, int n)
{
    if (n == 0 || known.typeId() != QMetaType::QString)
        return false;
    const QString& text = *static_cast<const QString*>(known.constData());
    if (text.size() != n)
        return false;
    const QChar* u = text.constData();
    for (int k = 0; k < n; ++k)
        if (s[k] >= 0x80 || u[k].unicode() != s[k])
            return false;
    return true;
}

} // namespace

EmbeddedConnection::Impl::Cached& EmbeddedConnection::Impl::prepare(const QString& sql, const QString& action)
{
    auto it = cache.find(sql);
    if (it != cache.end()) {
        it->used = ++tick;
        concerned = it->needs;
        touch(it->needs);
        if (!(it->needs & ~attached))
            return *it;
        ensure(it->needs, action, sql); // may drop other cached statements
        return *cache.find(sql);
    }
    quint32 needs = 0;
    QByteArray text = translateNames(sql, &needs).toUtf8();
    concerned = needs;
    ensure(needs, action, sql);
    // Letter case: LIKE keeps its index (TextFolding.h). Folded unchecked, the preparing
    // tries the rewrite; one SQLite refuses is folded again, checked.
    const QByteArray translated = std::exchange(text, foldPrefixSearches(db, text, false));
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK && text != translated) {
        text = foldPrefixSearches(db, translated);
        rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail);
    }
    if (rc != SQLITE_OK)
        throw Error(action, sql, driverText(db, concerned));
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
    if (cache.size() >= kStatementCacheSize) {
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
    c.prepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    describe(c);
    return *cache.insert(sql, c);
}

void EmbeddedConnection::Impl::describe(PreparedStatement& p)
{
    const int n = sqlite3_column_count(p.stmt);
    p.fields.clear();
    p.kinds.clear();
    p.fields.reserve(n);
    p.kinds.reserve(n);
    for (int i = 0; i < n; ++i) {
        p.fields.append(QString::fromUtf8(sqlite3_column_name(p.stmt, i)));
        const char* decl = sqlite3_column_decltype(p.stmt, i);
        int kind = 0;
        if (decl) {
            if (sqlite3_stricmp(decl, "DATE") == 0)
                kind = 1;
            else if (sqlite3_stricmp(decl, "DATETIME") == 0 || sqlite3_stricmp(decl, "SMALLDATETIME") == 0)
                kind = 2;
        }
        p.kinds.append(kind);
    }
    p.index = Recordset::indexFields(p.fields);
}

void BoundTexts::restart()
{
    if (!overflow_.empty()) {
        overflow_.clear();
        room_.resize(wanted_);
    }
    used_ = 0;
    wanted_ = 0;
}

char* BoundTexts::overflow(size_t bytes)
{
    overflow_.emplace_back(bytes);
    return overflow_.back().data();
}

void BoundTexts::keep(const char* out, size_t taken, size_t kept)
{
    wanted_ -= taken - kept;
    if (out + taken == room_.data() + used_) // the room's last piece
        used_ -= taken - kept;
}

int BoundTexts::bind(sqlite3_stmt* stmt, int i, QStringView s)
{
    const size_t n = size_t(s.size());
    if (n == 0)
        return sqlite3_bind_text(stmt, i, "", 0, SQLITE_STATIC);
    // Most values are ASCII, a byte a unit; UTF-8 takes at most three bytes a unit.
    const char16_t* in = s.utf16();
    char* out = take(n);
    char16_t seen = 0;
    for (size_t k = 0; k < n; ++k) {
        seen |= in[k];
        out[k] = char(in[k]);
    }
    size_t length = n;
    if (seen >= 0x80) {
        keep(out, n, 0);
        out = take(n * 3);
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        length = size_t(utf8.appendToBuffer(out, s) - out);
        keep(out, n * 3, length);
    }
    return sqlite3_bind_text(stmt, i, out, int(length), SQLITE_STATIC);
}

int BoundTexts::bindStamp(sqlite3_stmt* stmt, int i, const QDate* date, const QDateTime* stamp)
{
    char* out = take(kStoredDateRoom);
    const int n = date ? writeDate(out, *date) : writeDateTime(out, *stamp);
    keep(out, kStoredDateRoom, size_t(n));
    return sqlite3_bind_text(stmt, i, out, n, SQLITE_STATIC);
}

// Binds one value, a text in the room reserved in `texts`. In Qt 6 a QVariant holding an
// invalid date or time is not null, so those are checked here; a null QString binds as ''
// (see Connection).
int EmbeddedConnection::Impl::bind(sqlite3_stmt* stmt, int i, const QVariant& v, BoundTexts& texts)
{
    if (v.isNull()) // a QVariant made of a type alone (QMetaType::QString too)
        return sqlite3_bind_null(stmt, i);
    switch (v.typeId()) {
    case QMetaType::QString:
        return texts.bind(stmt, i, *static_cast<const QString*>(v.constData()));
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
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
        return sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate: {
        const auto* d = static_cast<const QDate*>(v.constData());
        return d->isValid() ? texts.bindStamp(stmt, i, d, nullptr) : sqlite3_bind_null(stmt, i);
    }
    case QMetaType::QDateTime: {
        const auto* t = static_cast<const QDateTime*>(v.constData());
        return t->isValid() ? texts.bindStamp(stmt, i, nullptr, t) : sqlite3_bind_null(stmt, i);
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
void EmbeddedConnection::Impl::bindAll(PreparedStatement& p, const QVariantList& params, const QString& action,
                                       const QString& sql)
{
    const int expected = sqlite3_bind_parameter_count(p.stmt);
    if (expected != params.size())
        throw Error(action, sql,
                    QStringLiteral("the statement takes %1 values, %2 were given").arg(expected).arg(params.size()));
    p.texts.restart();
    for (int i = 0; i < params.size(); ++i)
        if (bind(p.stmt, i + 1, params[i], p.texts) != SQLITE_OK)
            throw Error(action, sql, driverText(db, concerned));
}

// Appends one value of the current row; `above` is where the same column's value of the row
// before stands in values (-1 for none). The value is read through sqlite3_column_value,
// which is safe here as the connection is used by one thread at a time.
void EmbeddedConnection::Impl::appendValue(QVariantList& values, sqlite3_value* v, int kind, qsizetype above)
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
        // A plain column often repeats its text down the rows (a department, a user): the
        // value above is shared rather than converted again.
        if (kind == 0 && above >= 0 && sameText(values.at(above), s, n)) {
            QVariant same = values.at(above);
            values.emplaceBack(std::move(same));
            return;
        }
        if (kind == 1) {
            QDate d;
            if (parseDatePart(s, n, d)) {
                values.emplaceBack(d);
                return;
            }
        } else if (kind == 2) {
            // The text read last and its value: a row often holds one stamp twice.
            // (A date-time text is at most 23 bytes long.)
            thread_local unsigned char lastText[24];
            thread_local int lastLength = 0;
            thread_local QDateTime lastValue;
            if (n == lastLength && n > 0 && std::memcmp(s, lastText, size_t(n)) == 0) {
                values.emplaceBack(lastValue);
                return;
            }
            QDateTime t;
            if (parseDateTime(s, n, t)) {
                if (n <= int(sizeof lastText)) {
                    std::memcpy(lastText, s, size_t(n));
                    lastLength = n;
                    lastValue = t;
                }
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
// one after the other in one list. The columns are described again after the first step
// when SQLite re-prepared the statement for a schema change, rows or none.
Recordset EmbeddedConnection::Impl::collect(PreparedStatement& p, int maxRows, const QString& action,
                                            const QString& sql)
{
    sqlite3_stmt* stmt = p.stmt;
    QVariantList values;
    int n = int(p.kinds.size());
    if (p.lastRows > 0)
        values.reserve((maxRows >= 0 ? qMin<qsizetype>(p.lastRows, maxRows) : p.lastRows) * n);
    qsizetype count = 0;
    bool first = true;
    while (maxRows < 0 || count < maxRows) {
        const int rc = sqlite3_step(stmt);
        if (first) {
            first = false;
            const int now = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
            if (now != p.prepares || sqlite3_column_count(stmt) != n) {
                describe(p);
                n = int(p.kinds.size());
                p.prepares = now;
            }
        }
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw Error(action, sql, driverText(db, concerned));
        for (int i = 0; i < n; ++i)
            appendValue(values, sqlite3_column_value(stmt, i), p.kinds[i], count > 0 ? values.size() - n : -1);
        ++count;
    }
    p.lastRows = count;
    return Recordset::fromFlat(p.fields, std::move(values), p.index);
}

} // namespace db
