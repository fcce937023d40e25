#include "db/OdbcConnection.h"

#include "db/Error.h"
#include "db/LocalZone.h"
#include "db/SqlTexts.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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
    for (const QString& part : connectionString.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        QString value = part.mid(eq + 1).trimmed();
        if (value.startsWith(u'{') && value.endsWith(u'}'))
            value = value.mid(1, value.size() - 2);
        if (keys.contains(key) && !value.isEmpty())
            out.append(value);
    }
    return out;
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

// The program's link: a QODBC connection of its own name.
class QodbcLink : public OdbcLink {
public:
    explicit QodbcLink(const QString& connectionString)
        : name_(QStringLiteral("hd_odbc_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1)),
          secrets_(passwordsOf(connectionString))
    {
        QString failure;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
            if (!db.isValid()) {
                failure = QStringLiteral("The ODBC database driver of Qt (QODBC) is not installed.");
            } else {
                db.setDatabaseName(connectionString);
                db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kLoginTimeoutSeconds));
                if (!db.open())
                    failure = errorText(db.lastError(), secrets_);
            }
        }
        if (!failure.isNull()) {
            QSqlDatabase::removeDatabase(name_);
            throw Error(connectAction(connectionString), QString(), failure);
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

    Result run(const QString& sql, const QList<ProcArg>& args, Read read, int maxRows, const QString& action,
               const QString& statement) override
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.setForwardOnly(true);
        if (args.isEmpty()) {
            // Sent directly: a prepared statement runs in a scope of its own on SQL Server,
            // which would undo a USE when it ends.
            if (!q.exec(sql))
                throw Error(action, statement, errorText(q.lastError(), secrets_));
            return readResult(q, args, read, maxRows);
        }
        if (!q.prepare(sql))
            throw Error(action, statement, errorText(q.lastError(), secrets_));
        for (const ProcArg& a : args) {
            if (!a.output) {
                q.addBindValue(OdbcConnection::bindValue(a.value));
            } else if (a.type == QMetaType::QString) {
                QString buffer; // the driver sizes the output by the capacity
                buffer.reserve(a.size > 0 ? a.size : 4000);
                q.addBindValue(buffer, QSql::Out);
            } else {
                q.addBindValue(QVariant(QMetaType(a.type)), QSql::Out);
            }
        }
        if (!q.exec())
            throw Error(action, statement, errorText(q.lastError(), secrets_));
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

    QString name_;
    QStringList secrets_;
};

} // namespace

OdbcConnection::OdbcConnection(const QString& connectionString)
    : OdbcConnection(std::make_unique<QodbcLink>(connectionString), connectionString)
{
}

OdbcConnection::OdbcConnection(std::unique_ptr<OdbcLink> link, const QString& connectionString)
    : link_(std::move(link)), connectionString_(connectionString)
{
    readLocalZoneOnce(); // the driver hands dates over as local QDateTime values
    // Whatever database the login or the connection string names, unqualified tables
    // mean HEMODIALYSIS, as on the embedded backend.
    doUseDatabase(defaultDatabase());
}

OdbcConnection::~OdbcConnection() = default;

QVariant OdbcConnection::bindValue(const QVariant& v)
{
    const int type = v.typeId();
    switch (type) {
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

Recordset OdbcConnection::doQuery(const QString& sql, const QVariantList& params, int maxRows)
{
    return link_->run(sql, inputs(params), OdbcLink::Read::Rows, maxRows, QStringLiteral("read from the database"), sql)
        .rows;
}

int OdbcConnection::doExecute(const QString& sql, const QVariantList& params)
{
    return link_->run(sql, inputs(params), OdbcLink::Read::Count, -1, QStringLiteral("write to the database"), sql)
        .affected;
}

Recordset OdbcConnection::doCall(const QString& database, const QString& name, const QList<ProcArg>& args)
{
    const QString full = database + QStringLiteral("..") + name;
    const QString text = composeCall(database, name, args);
    // Under the write lock, as on the embedded backend: the server cannot tell a
    // procedure that only reads.
    auto tx = transaction(TransactionMode::Immediate);
    Recordset result =
        link_->run(text, args, OdbcLink::Read::LastResult, -1, QStringLiteral("call ") + full, full).rows;
    tx.commit();
    return result;
}

void OdbcConnection::control(const QString& sql, const QString& action)
{
    sqltexts::record(sql, "connection", std::source_location::current());
    link_->run(sql, {}, OdbcLink::Read::Count, -1, action, sql);
}

void OdbcConnection::takeWriteLock(int level)
{
    const QString action = QStringLiteral("take the write lock");
    const QString sql = writeLockStatement();
    sqltexts::record(sql, "connection", std::source_location::current());
    const Recordset rs = link_->run(sql, {kWriteLockTimeoutMs}, OdbcLink::Read::LastResult, -1, action, sql).rows;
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
    if (level == 0)
        control(QStringLiteral("BEGIN TRANSACTION"), QStringLiteral("start a transaction"));
    else
        control(QStringLiteral("SAVE TRANSACTION lv%1").arg(level), QStringLiteral("start a transaction"));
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
    control(QStringLiteral("COMMIT TRANSACTION"), QStringLiteral("commit the transaction"));
}

void OdbcConnection::doRollback(int level)
{
    // A lock taken inside a rolled-back savepoint may stay held until the transaction
    // ends; forgetting it only makes the next Immediate level ask again, which the
    // server grants at once to its owner.
    if (level <= lockLevel_)
        lockLevel_ = -1;
    if (level > 0) {
        control(QStringLiteral("ROLLBACK TRANSACTION lv%1").arg(level), QStringLiteral("roll back the transaction"));
        return;
    }
    // The server may have ended the transaction already (a deadlock victim).
    control(QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION"), QStringLiteral("roll back the transaction"));
}

void OdbcConnection::doUseDatabase(const QString& name)
{
    if (!identifier().match(name).hasMatch())
        throw Error(QStringLiteral("change the default database"), name,
                    QStringLiteral("the database name is not a plain name"));
    control(QStringLiteral("USE ") + name, QStringLiteral("change the default database"));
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
