#include "db/OdbcConnection.h"

#include "db/ConnectionString.h"
#include "db/Error.h"
#include "db/LocalZone.h"
#include "db/ProcedureEffects.h"
#include "db/SqlTexts.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <optional>

#include <sql.h>
#include <sqlext.h>

namespace db {

namespace {

QAtomicInt connectionCounter;

// A wait for the login bounded by the program, not only by the driver's default.
constexpr int kLoginTimeoutSeconds = 15;

const QRegularExpression& identifier()
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident;
}

// The values of the given keys (lower case) in an ODBC connection string, braces removed.
QStringList valuesOf(const QString& connectionString, const QStringList& keys)
{
    QStringList out;
    for (const ConnectionStringPart& part : connectionStringParts(connectionString))
        if (!part.value.isEmpty() && keys.contains(part.key.toLower()))
            out.append(part.value);
    return out;
}

// What to hand Qt's ODBC plugin so that the driver manager gets `connectionString` as
// written. The plugin puts "FILEDSN=" in front of a string that holds ".dsn", else "DSN="
// in front of one that holds neither "DRIVER=" nor "SERVER=" (any letter case): a string
// naming its data source by that key goes with the key left out, that part first.
QString forQodbcPlugin(const QString& connectionString)
{
    const QString& s = connectionString;
    QString key;
    if (s.contains(QStringLiteral(".dsn"), Qt::CaseInsensitive))
        key = QStringLiteral("FILEDSN");
    else if (!s.contains(QStringLiteral("DRIVER="), Qt::CaseInsensitive) &&
             !s.contains(QStringLiteral("SERVER="), Qt::CaseInsensitive))
        key = QStringLiteral("DSN");
    else
        return s;
    for (const ConnectionStringPart& part : connectionStringParts(s)) {
        if (part.key.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype eq = s.indexOf(u'=', part.begin);
        const QString value = s.mid(eq + 1, part.end - eq - 1);
        const QString others = s.left(part.begin) + (part.end < s.size() ? s.mid(part.end + 1) : QString());
        return others.trimmed().isEmpty() ? value : value + u';' + others;
    }
    return s; // a bare data source name
}

QStringList passwordsOf(const QString& connectionString)
{
    return valuesOf(connectionString, {QStringLiteral("pwd"), QStringLiteral("password")});
}

// "connect to the server 10.0.0.5" (or to the data source): what the user knows it by.
QString connectAction(const QString& connectionString)
{
    const QStringList servers = valuesOf(
        connectionString, {QStringLiteral("server"), QStringLiteral("data source"), QStringLiteral("address")});
    if (!servers.isEmpty())
        return QStringLiteral("connect to the server %1").arg(servers.first());
    const QStringList dsn = valuesOf(connectionString, {QStringLiteral("dsn")});
    if (!dsn.isEmpty())
        return QStringLiteral("connect to the data source %1").arg(dsn.first());
    return QStringLiteral("connect to the server");
}

QString errorText(const QSqlError& e, const QStringList& secrets)
{
    QString text = e.text();
    for (const QString& s : secrets)
        text.replace(s, QStringLiteral("***"));
    return text;
}

QVariant normalised(const QVariant& v)
{
    return v.isNull() ? QVariant() : v;
}

QList<QVariantList> readRows(QSqlQuery& q, int maxRows)
{
    QList<QVariantList> rows;
    const int n = q.record().count();
    while ((maxRows < 0 || rows.size() < maxRows) && q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(normalised(q.value(i)));
        rows.append(std::move(row));
    }
    return rows;
}

QStringList fieldsOf(const QSqlQuery& q)
{
    const QSqlRecord r = q.record();
    QStringList fields;
    fields.reserve(r.count());
    for (int i = 0; i < r.count(); ++i)
        fields.append(r.fieldName(i));
    return fields;
}

QList<ProcArg> inputs(const QVariantList& params)
{
    QList<ProcArg> args;
    args.reserve(params.size());
    for (const QVariant& v : params)
        args.append(ProcArg(v));
    return args;
}

// Whether a value is text that the driver is handed as a long type (a buffer over 254 bytes),
// which SQL Server refuses in comparisons and string functions: UTF-16 with its terminator,
// or, where text goes as 8-bit (FreeTDS), its UTF-8 bytes.
bool bindsAsLongText(const QVariant& v, bool utf8)
{
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString& text = *static_cast<const QString*>(v.constData());
    constexpr qsizetype kMaxBytes = 254;
    if (!utf8)
        return (text.size() + 1) * 2 > kMaxBytes;
    return text.size() > kMaxBytes / 3 && QStringView(text).toUtf8().size() > kMaxBytes;
}

// FreeTDS converts text by its client character set, which must be UTF-8 for what the
// program sends ("MUÑOZ"): set where the connection string does not say, refused where it
// names another.
QString withClientCharset(const QString& connectionString)
{
    const QStringList charset = valuesOf(connectionString, {QStringLiteral("clientcharset")});
    if (charset.isEmpty()) {
        QString out = connectionString.trimmed();
        if (!out.isEmpty() && !out.endsWith(u';'))
            out += u';';
        return out + QStringLiteral("ClientCharset=UTF-8");
    }
    const QString name = charset.first().trimmed();
    if (name.compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0 ||
        name.compare(QStringLiteral("UTF8"), Qt::CaseInsensitive) == 0)
        return connectionString;
    throw Error(connectAction(connectionString), QString(),
                QStringLiteral("The connection string sets ClientCharset=%1 for the FreeTDS driver, which would store "
                               "names such as MUÑOZ garbled. Set ClientCharset=UTF-8, or leave it out.")
                    .arg(name));
}

SQLHANDLE handleOf(const QVariant& handle)
{
    if (handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return nullptr;
    return *static_cast<const SQLHANDLE*>(handle.constData());
}

// The SQL_DRIVER_NAME of an open connection: the driver's library ("libtdsodbc.so").
QString driverName(const QSqlDatabase& db)
{
    const SQLHANDLE dbc = db.driver() ? handleOf(db.driver()->handle()) : nullptr;
    if (!dbc)
        return {};
    SQLWCHAR name[256] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfoW(dbc, SQL_DRIVER_NAME, name, SQLSMALLINT(sizeof(name)), &length)))
        return {};
    QString out;
    for (const SQLWCHAR c : name) {
        if (!c)
            break;
        out += QChar(char16_t(c));
    }
    return out;
}

// The SQLSTATE and native error of the statement's diagnostics: the first record that tells
// a wait or a broken link, else the first record.
std::pair<QString, int> diagnostics(const QSqlQuery& q)
{
    std::pair<QString, int> first{QString(), q.lastError().nativeErrorCode().toInt()};
    const QSqlResult* result = q.result();
    const SQLHANDLE statement = result ? handleOf(result->handle()) : nullptr;
    if (!statement)
        return first;
    for (SQLSMALLINT rec = 1; rec <= 20; ++rec) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR message[8];
        SQLSMALLINT length = 0;
        const SQLRETURN r = SQLGetDiagRecW(SQL_HANDLE_STMT, statement, rec, state, &native, message,
                                           SQLSMALLINT(std::size(message)), &length);
        if (!SQL_SUCCEEDED(r))
            break;
        QString code;
        for (const SQLWCHAR c : state)
            if (c)
                code += QChar(char16_t(c));
        if (rec == 1)
            first = {code, int(native)};
        if (OdbcConnection::errorKind(code, int(native)) != Error::Kind::Failed)
            return {code, int(native)};
    }
    return first;
}

// The program's link: a QODBC connection of its own name.
class QodbcLink : public OdbcLink {
public:
    QodbcLink(const QString& connectionString, const QString& connectOptions)
        : name_(QStringLiteral("hd_odbc_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1)),
          connectionString_(connectionString), secrets_(passwordsOf(connectionString))
    {
        options_ = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kLoginTimeoutSeconds);
        if (!connectOptions.isEmpty())
            options_ += u';' + connectOptions;
        QString failure;
        std::optional<Error> refused;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
            if (!db.isValid()) {
                failure = QStringLiteral("The ODBC database driver of Qt (QODBC) is not installed.");
            } else {
                db.setDatabaseName(forQodbcPlugin(connectionString_));
                db.setConnectOptions(options_);
                if (!db.open()) {
                    failure = errorText(db.lastError(), secrets_);
                } else if (OdbcConnection::isFreeTdsDriver(driverName(db))) {
                    // Known only once connected (a data source hides its driver): open again
                    // with the character set the program's text needs.
                    freeTds_ = true;
                    QString withCharset = connectionString_;
                    try {
                        withCharset = withClientCharset(connectionString_);
                    } catch (const Error& e) {
                        refused = e;
                    }
                    if (!refused && withCharset != connectionString_) {
                        connectionString_ = withCharset;
                        db.close();
                        db.setDatabaseName(forQodbcPlugin(connectionString_));
                        if (!db.open())
                            failure = errorText(db.lastError(), secrets_);
                    }
                }
            }
        }
        if (refused) {
            QSqlDatabase::removeDatabase(name_);
            throw *refused;
        }
        if (!failure.isNull()) {
            QSqlDatabase::removeDatabase(name_);
            throw Error(connectAction(connectionString_), QString(), failure);
        }
    }

    ~QodbcLink() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }

    void reopen() override
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
        if (!db.open())
            throw Error(connectAction(connectionString_), QString(), errorText(db.lastError(), secrets_));
        setQueryTimeout(queryTimeout_);
    }

    void setQueryTimeout(int seconds) override
    {
        queryTimeout_ = seconds;
        // The default of the statements the driver allocates (those sent directly among them);
        // a prepared statement gets it on its own handle too.
        const QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (const SQLHANDLE dbc = db.driver() ? handleOf(db.driver()->handle()) : nullptr)
            SQLSetConnectAttrW(dbc, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SQLULEN(seconds)), 0);
    }

    bool bindsTextAsUtf8() const override { return freeTds_; }

    Result run(const QString& sql, const QList<ProcArg>& args, Read read, int maxRows, const QString& action,
               const QString& statement) override
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.setForwardOnly(true);
        if (args.isEmpty()) {
            // Sent directly: a prepared statement runs in a scope of its own on SQL Server,
            // which would undo a USE or SET when it ends.
            if (!q.exec(sql))
                fail(q, action, statement);
            return readResult(q, args, read, maxRows);
        }
        if (!q.prepare(sql))
            fail(q, action, statement);
        if (const SQLHANDLE statementHandle = q.result() ? handleOf(q.result()->handle()) : nullptr)
            SQLSetStmtAttrW(statementHandle, SQL_ATTR_QUERY_TIMEOUT,
                            reinterpret_cast<SQLPOINTER>(SQLULEN(queryTimeout_)), 0);
        for (const ProcArg& a : args) {
            if (!a.output) {
                q.addBindValue(OdbcConnection::bindValue(a.value));
            } else if (a.type == QMetaType::QString) {
                // The driver gets a buffer of the text's length (and its terminator): the
                // output's declared size.
                if (a.size <= 0)
                    throw Error(action, statement,
                                QStringLiteral("the text output %1 has no declared size").arg(a.name));
                q.addBindValue(QString(a.size, u' '), QSql::Out);
            } else {
                q.addBindValue(QVariant(QMetaType(a.type)), QSql::Out);
            }
        }
        if (!q.exec())
            fail(q, action, statement);
        return readResult(q, args, read, maxRows);
    }

private:
    static Result readResult(QSqlQuery& q, const QList<ProcArg>& args, Read read, int maxRows)
    {
        Result result;
        switch (read) {
        case Read::Count:
            result.affected = qMax(0, q.numRowsAffected());
            break;
        case Read::Rows: {
            QStringList fields = fieldsOf(q);
            QList<QVariantList> rows = readRows(q, maxRows);
            result.rows = Recordset(std::move(fields), std::move(rows));
            break;
        }
        case Read::LastResult: {
            struct Results {
                QSqlQuery& q;
                bool isSelect() const { return q.isSelect(); }
                Recordset read()
                {
                    QStringList fields = fieldsOf(q);
                    QList<QVariantList> rows = readRows(q, -1);
                    return Recordset(std::move(fields), std::move(rows));
                }
                bool nextResult() { return q.nextResult(); }
            } results{q};
            result.rows = OdbcConnection::lastResultSet(results);
            for (int i = 0; i < args.size(); ++i)
                if (args[i].output)
                    result.rows.setOutput(args[i].name, normalised(q.boundValue(i)));
            break;
        }
        }
        return result;
    }

    [[noreturn]] void fail(const QSqlQuery& q, const QString& action, const QString& statement) const
    {
        const auto [state, native] = diagnostics(q);
        throw Error(action, statement, errorText(q.lastError(), secrets_), OdbcConnection::errorKind(state, native));
    }

    QString name_;
    QString connectionString_;
    QString options_;
    QStringList secrets_;
    int queryTimeout_ = 0;
    bool freeTds_ = false;
};

// `sql` with each '?' whose value the driver gets as long text (bindsAsLongText) read as
// NVARCHAR(MAX), so that a long value compares as text. Literals, quoted names and comments
// are left as they stand.
QString castLongTexts(const QString& sql, const QList<ProcArg>& args, bool utf8)
{
    bool any = false;
    for (const ProcArg& a : args)
        any = any || bindsAsLongText(a.value, utf8);
    if (!any)
        return sql;
    QString out;
    out.reserve(sql.size() + 32);
    int param = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        qsizetype end = -1;
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? u']' : c;
            end = i + 1;
            while (end < n) {
                if (sql[end] == close) {
                    if (end + 1 < n && sql[end + 1] == close) { // doubled: part of the text
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            end = sql.indexOf(u'\n', i);
            end = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            end = sql.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
        }
        if (end > i) {
            out += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        if (c == u'?') {
            const bool isLong = param < args.size() && bindsAsLongText(args[param].value, utf8);
            out += isLong ? QStringLiteral("CAST(? AS NVARCHAR(MAX))") : QStringLiteral("?");
            ++param;
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

} // namespace

std::unique_ptr<OdbcLink> openQodbcLink(const QString& connectionString, const QString& connectOptions)
{
    return std::make_unique<QodbcLink>(connectionString, connectOptions);
}

OdbcConnection::OdbcConnection(const QString& connectionString)
    : OdbcConnection(openQodbcLink(connectionString), connectionString)
{
}

OdbcConnection::OdbcConnection(std::unique_ptr<OdbcLink> link, const QString& connectionString)
    : link_(std::move(link)), connectionString_(connectionString)
{
    readLocalZoneOnce(); // the driver hands dates over as local QDateTime values
    // Whatever database the login or the connection string names, unqualified tables
    // mean HEMODIALYSIS, as on the embedded backend.
    useDatabase(defaultDatabase());
    sendLockTimeout();
}

OdbcConnection::~OdbcConnection() = default;

QVariant OdbcConnection::bindValue(const QVariant& v)
{
    const int type = v.typeId();
    switch (type) {
    case QMetaType::UnknownType:
        return QVariant(QMetaType::fromType<QString>());
    case QMetaType::QDate:
        return v.toDate().isValid() ? v : QVariant(QMetaType::fromType<QDate>());
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() ? v : QVariant(QMetaType::fromType<QDateTime>());
    case QMetaType::QTime:
        return v.toTime().isValid() ? v : QVariant(QMetaType::fromType<QTime>());
    case QMetaType::QString:
        return v.isNull() || !v.toString().isNull() ? v : QVariant(QStringLiteral(""));
    default:
        break;
    }
    if (type >= QMetaType::User) {
        if (v.isNull())
            return QVariant(QMetaType::fromType<QString>());
        if (!v.canConvert<QString>())
            throw Error(QStringLiteral("send a value to the database"), QString(),
                        QStringLiteral("a value of type %1 has no text form").arg(QString::fromLatin1(v.typeName())));
        return QVariant(v.toString());
    }
    return v;
}

Error::Kind OdbcConnection::errorKind(const QString& sqlState, int nativeError)
{
    if (nativeError == 1222 || sqlState == QStringLiteral("HYT00") || nativeError == 1205 ||
        sqlState == QStringLiteral("40001"))
        return Error::Kind::ServerBusy;
    if (sqlState.startsWith(QStringLiteral("08")))
        return Error::Kind::LinkDropped;
    return Error::Kind::Failed;
}

bool OdbcConnection::isFreeTdsDriver(const QString& driverName)
{
    return driverName.contains(QStringLiteral("tdsodbc"), Qt::CaseInsensitive);
}

QString OdbcConnection::busyText()
{
    return QStringLiteral("The server is busy: another user or system is holding the records this needs. Nothing "
                          "was saved. Please try again in a moment.");
}

QString OdbcConnection::droppedText()
{
    return QStringLiteral("The connection to the server dropped. Nothing was saved. The connection is opened again "
                          "for your next action.");
}

QString OdbcConnection::outcomeUnknownText()
{
    return QStringLiteral("The connection to the server dropped while the work was being saved, so it is not known "
                          "whether it was saved. Check whether it is there before entering it again.");
}

QString OdbcConnection::composeCall(const QString& database, const QString& name, const QList<ProcArg>& args)
{
    if (!identifier().match(database).hasMatch() || !identifier().match(name).hasMatch())
        throw Error(QStringLiteral("call %1..%2").arg(database, name), QString(),
                    QStringLiteral("the database or procedure name is not a plain name"));
    QString text = QStringLiteral("EXEC ") + database + QStringLiteral("..") + name;
    for (int i = 0; i < args.size(); ++i) {
        text += i == 0 ? QStringLiteral(" ?") : QStringLiteral(", ?");
        if (args[i].output)
            text += QStringLiteral(" OUTPUT");
    }
    return text;
}

QString OdbcConnection::writeLockStatement()
{
    // Run in HEMODIALYSIS, whatever the current database, so that every workstation
    // asks for the same lock.
    return QStringLiteral("DECLARE @r int; "
                          "EXEC @r = HEMODIALYSIS.sys.sp_getapplock @Resource = N'hemodialysis-write-lock', "
                          "@LockMode = N'Exclusive', @LockOwner = N'Transaction', @LockTimeout = ?; "
                          "SELECT @r AS LockResult");
}

void OdbcConnection::endTransaction(const Error& e, const QString& action, const QString& statement)
{
    const bool busy = e.kind() == Error::Kind::ServerBusy;
    if (busy) {
        // The server cancelled only the statement: end the transaction here, so that no part
        // of the work is kept.
        try {
            link_->run(QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"), {}, OdbcLink::Read::Count, -1,
                       QStringLiteral("roll back the transaction"), QString());
        } catch (const Error& rollback) {
            dropped_ = dropped_ || rollback.kind() == Error::Kind::LinkDropped;
        }
    } else {
        dropped_ = true;
    }
    serverTransaction_ = false;
    lockLevel_ = -1;
    ended_ = true;
    endedKind_ = e.kind();
    throw Error(action, statement, busy ? busyText() : droppedText(), e.kind());
}

OdbcLink::Result OdbcConnection::send(const QString& sql, const QList<ProcArg>& args, OdbcLink::Read read, int maxRows,
                                      const QString& action, const QString& statement, bool isRead)
{
    if (ended_)
        throw Error(action, statement, endedText(), endedKind_);
    if (dropped_ && !serverTransaction_)
        reopenSession();
    if (sentLockTimeout_ != commandTimeout)
        sendLockTimeout();
    try {
        return link_->run(sql, args, read, maxRows, action, statement);
    } catch (const Error& e) {
        if (e.kind() == Error::Kind::Failed)
            throw;
        if (serverTransaction_)
            endTransaction(e, action, statement);
        if (e.kind() == Error::Kind::ServerBusy)
            throw Error(action, statement, busyText(), e.kind());
        // Outside a transaction: open the connection again; a read is sent once more, a
        // write never (it may have been made).
        dropped_ = true;
        reopenSession();
        if (!isRead)
            throw Error(action, statement, outcomeUnknownText(), Error::Kind::OutcomeUnknown);
    }
    try {
        return link_->run(sql, args, read, maxRows, action, statement);
    } catch (const Error& e) {
        if (e.kind() == Error::Kind::Failed)
            throw;
        dropped_ = dropped_ || e.kind() == Error::Kind::LinkDropped;
        throw Error(action, statement, e.kind() == Error::Kind::ServerBusy ? busyText() : droppedText(), e.kind());
    }
}

void OdbcConnection::reopenSession()
{
    link_->reopen();
    dropped_ = false;
    serverTransaction_ = false;
    lockLevel_ = -1;
    useDatabase(defaultDatabase());
    sendLockTimeout();
}

void OdbcConnection::sendLockTimeout()
{
    // A direct batch: the setting lasts for the session. No limit (0) is the server's -1.
    const int ms = commandTimeout > 0 ? commandTimeout * 1000 : -1;
    link_->setQueryTimeout(qMax(0, commandTimeout));
    const QString sql = QStringLiteral("SET LOCK_TIMEOUT %1").arg(ms);
    sqltexts::record(sql, "connection", std::source_location::current());
    try {
        link_->run(sql, {}, OdbcLink::Read::Count, -1, QStringLiteral("set the lock timeout"), sql);
    } catch (const Error& e) {
        dropped_ = dropped_ || e.kind() == Error::Kind::LinkDropped;
        throw;
    }
    sentLockTimeout_ = commandTimeout;
}

Recordset OdbcConnection::doQuery(const QString& sql, const QVariantList& params, int maxRows)
{
    const QList<ProcArg> args = inputs(params);
    return send(castLongTexts(sql, args, link_->bindsTextAsUtf8()), args, OdbcLink::Read::Rows, maxRows,
                QStringLiteral("read from the database"), sql, true)
        .rows;
}

int OdbcConnection::doExecute(const QString& sql, const QVariantList& params)
{
    const QList<ProcArg> args = inputs(params);
    const QString text = castLongTexts(sql, args, link_->bindsTextAsUtf8());
    const QString action = QStringLiteral("write to the database");
    if (!serverTransaction_ && !ended_) {
        // Every write runs in a transaction of its own, under the write lock.
        auto tx = transaction(TransactionMode::Immediate);
        const int affected = send(text, args, OdbcLink::Read::Count, -1, action, sql, false).affected;
        tx.commit();
        return affected;
    }
    if (lockLevel_ < 0 && !ended_)
        takeWriteLock(transactionDepth() - 1); // the first write of a Deferred transaction
    return send(text, args, OdbcLink::Read::Count, -1, action, sql, false).affected;
}

Recordset OdbcConnection::doCall(const QString& database, const QString& name, const QList<ProcArg>& args)
{
    const QString full = database + QStringLiteral("..") + name;
    const QString text = composeCall(database, name, args);
    const QString action = QStringLiteral("call ") + full;
    if (!procedureWrites(database, name))
        return send(text, args, OdbcLink::Read::LastResult, -1, action, full, true).rows;
    // Under the write lock, in a level of its own, as on the embedded backend.
    auto tx = transaction(TransactionMode::Immediate);
    Recordset result = send(text, args, OdbcLink::Read::LastResult, -1, action, full, false).rows;
    tx.commit();
    return result;
}

void OdbcConnection::control(const QString& sql, const QString& action)
{
    sqltexts::record(sql, "connection", std::source_location::current());
    send(sql, {}, OdbcLink::Read::Count, -1, action, sql, true);
}

void OdbcConnection::takeWriteLock(int level)
{
    const QString action = QStringLiteral("take the write lock");
    const QString sql = writeLockStatement();
    sqltexts::record(sql, "connection", std::source_location::current());
    const Recordset rs = send(sql, {kWriteLockTimeoutMs}, OdbcLink::Read::LastResult, -1, action, sql, false).rows;
    bool ok = false;
    const int code = rs.isEmpty() ? -999 : rs.at(0, 0).toInt(&ok);
    if (ok && code >= 0) {
        lockLevel_ = level;
        return;
    }
    QString reason;
    switch (ok ? code : -999) {
    case -1:
        reason = QStringLiteral("database is locked: another workstation held the write lock for more than %1 "
                                "seconds")
                     .arg(kWriteLockTimeoutMs / 1000);
        break;
    case -3:
        reason = QStringLiteral("the server chose this request as a deadlock victim");
        break;
    default:
        reason = QStringLiteral("the server refused the write lock (code %1)").arg(ok ? code : -999);
        break;
    }
    throw Error(action, sql, reason);
}

void OdbcConnection::doBegin(int level, TransactionMode mode)
{
    if (level == 0) {
        control(QStringLiteral("BEGIN TRANSACTION"), QStringLiteral("start a transaction"));
        serverTransaction_ = true;
    } else {
        control(QStringLiteral("SAVE TRANSACTION lv%1").arg(level), QStringLiteral("start a transaction"));
    }
    if (mode != TransactionMode::Immediate || lockLevel_ >= 0)
        return;
    // The transaction's first statement, or the outer level was Deferred: take it now.
    try {
        takeWriteLock(level);
    } catch (...) {
        try {
            doRollback(level);
        } catch (...) {
        }
        throw;
    }
}

void OdbcConnection::doCommit(int level)
{
    if (level > 0)
        return;      // a savepoint is committed with the transaction
    lockLevel_ = -1; // the server releases the lock with the transaction, whatever the outcome
    const QString action = QStringLiteral("commit the transaction");
    if (ended_)
        throw Error(action, QString(), endedText(), endedKind_);
    try {
        control(QStringLiteral("COMMIT TRANSACTION"), action);
    } catch (const Error& e) {
        if (e.kind() != Error::Kind::LinkDropped)
            throw;
        throw Error(e.action(), e.statement(), outcomeUnknownText(), Error::Kind::OutcomeUnknown);
    }
    serverTransaction_ = false;
}

void OdbcConnection::doRollback(int level)
{
    // A lock taken inside a rolled-back savepoint may stay held until the transaction
    // ends; forgetting it only makes the next Immediate level ask again, which the
    // server grants at once to its owner.
    if (level <= lockLevel_)
        lockLevel_ = -1;
    if (ended_) {
        // The server's transaction is over already; the client's levels end with it.
        if (level == 0)
            ended_ = false;
        return;
    }
    if (level > 0) {
        control(QStringLiteral("ROLLBACK TRANSACTION lv%1").arg(level), QStringLiteral("roll back the transaction"));
        return;
    }
    // The server may have ended the transaction already (a deadlock victim).
    serverTransaction_ = false;
    control(QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"), QStringLiteral("roll back the transaction"));
}

void OdbcConnection::useDatabase(const QString& name)
{
    if (!identifier().match(name).hasMatch())
        throw Error(QStringLiteral("change the default database"), name,
                    QStringLiteral("the database name is not a plain name"));
    const QString sql = QStringLiteral("USE ") + name;
    sqltexts::record(sql, "connection", std::source_location::current());
    try {
        link_->run(sql, {}, OdbcLink::Read::Count, -1, QStringLiteral("change the default database"), sql);
    } catch (const Error& e) {
        dropped_ = dropped_ || e.kind() == Error::Kind::LinkDropped;
        if (e.kind() != Error::Kind::Failed)
            throw;
        // What the user knows: which database of which server.
        const QStringList servers = valuesOf(
            connectionString_, {QStringLiteral("server"), QStringLiteral("data source"), QStringLiteral("address")});
        const QString where = servers.isEmpty() ? QString() : QStringLiteral(" on the server %1").arg(servers.first());
        throw Error(QStringLiteral("open the database %1%2").arg(name, where), sql, e.driverText());
    }
}

void OdbcConnection::doUseDatabase(const QString& name)
{
    if (!identifier().match(name).hasMatch())
        throw Error(QStringLiteral("change the default database"), name,
                    QStringLiteral("the database name is not a plain name"));
    if (ended_)
        throw Error(QStringLiteral("change the default database"), name, endedText(), endedKind_);
    if (dropped_ && !serverTransaction_) {
        link_->reopen();
        dropped_ = false;
        sendLockTimeout();
    }
    useDatabase(name);
}

QDateTime OdbcConnection::serverNow()
{
    sqltexts::record(QStringLiteral("SELECT GETDATE()"), "connection", std::source_location::current());
    const Recordset rs = doQuery(QStringLiteral("SELECT GETDATE()"), {}, 1);
    if (rs.isEmpty())
        throw Error(QStringLiteral("read the server clock"), QStringLiteral("SELECT GETDATE()"),
                    QStringLiteral("no value"));
    return toDateTime(rs.at(0, 0));
}

} // namespace db
