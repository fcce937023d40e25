#include "db/EmbeddedConnectionImpl.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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

// Runs a function script: binds the arguments to :pN, gives column 0 of the first row.
void fnScript(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* text = static_cast<const QByteArray*>(sqlite3_user_data(ctx));
    sqlite3* db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, text->constData(), int(text->size()), &stmt, nullptr) != SQLITE_OK || !stmt) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        sqlite3_finalize(stmt);
        return;
    }
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* pname = sqlite3_bind_parameter_name(stmt, i);
        const int index = pname && (pname[1] == 'p' || pname[1] == 'P') ? QByteArray(pname + 2).toInt() : 0;
        if (index >= 1 && index <= argc)
            sqlite3_bind_value(stmt, i, argv[index - 1]);
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(stmt, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
    sqlite3_finalize(stmt);
}

// The scripts under a folder of database folders, "database..name" lower case -> path.
QHash<QString, QString> indexScripts(const QString& root)
{
    QHash<QString, QString> out;
    QDirIterator it(root, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        out.insert((fi.dir().dirName() + QStringLiteral("..") + fi.completeBaseName()).toLower(), fi.filePath());
    }
    return out;
}

} // namespace

const QHash<QString, QString>& functionScripts()
{
    static const QHash<QString, QString> index = indexScripts(QStringLiteral(":/database/functions"));
    return index;
}

const QHash<QString, QString>& procedureScripts()
{
    static const QHash<QString, QString> index = indexScripts(QStringLiteral(":/database/procedures"));
    return index;
}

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
            char t[kStoredDateRoom];
            sqlite3_result_text(ctx, t, writeDateTime(t, self->now()), SQLITE_TRANSIENT);
        },
        nullptr, nullptr, nullptr);

    for (auto it = functionScripts().constBegin(); it != functionScripts().constEnd(); ++it) {
        QFile f(it.value());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        auto* text = new QByteArray(translateNames(QString::fromUtf8(f.readAll()), nullptr).toUtf8());
        const QByteArray name = QFileInfo(it.value()).completeBaseName().toUtf8();
        sqlite3_create_function_v2(db, name.constData(), -1, flags, text, fnScript, nullptr, nullptr,
                                   [](void* p) { delete static_cast<QByteArray*>(p); });
    }
}

} // namespace db
