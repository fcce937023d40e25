#include "db/EmbeddedConnectionImpl.h"

namespace db {

namespace {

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

void EmbeddedConnection::Impl::registerFunctions()
{
    // ISNULL(a, b) is rewritten to SQLite's IFNULL by translate().
    const int flags = SQLITE_UTF8;
    sqlite3_create_function_v2(db, "ISNUMERIC", 1, flags | SQLITE_DETERMINISTIC, nullptr, fnIsNumeric, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "LEN", 1, flags | SQLITE_DETERMINISTIC, nullptr, fnLen, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        db, "GETDATE", 0, flags, this,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            const auto* self = static_cast<const Impl*>(sqlite3_user_data(ctx));
            const QByteArray t = formatDateTime(self->now());
            sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        },
        nullptr, nullptr, nullptr);
}

} // namespace db
