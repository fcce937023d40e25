#include "db/OdbcConnection.h"

#include "db/Error.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

namespace {

QAtomicInt connectionCounter;

// The password values of an ODBC connection string ("PWD=...;", "Password=...;").
QStringList passwordsOf(const QString& connectionString)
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
        if ((key == QLatin1String("pwd") || key == QLatin1String("password")) && !value.isEmpty())
            out.append(value);
    }
    return out;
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

} // namespace

OdbcConnection::OdbcConnection(const QString& connectionString)
    : connectionString_(connectionString),
      name_(QStringLiteral("hd_odbc_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1))
{
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db.setDatabaseName(connectionString);
        if (!db.open())
            failure = errorText(db.lastError(), passwordsOf(connectionString));
    }
    if (!failure.isNull()) {
        QSqlDatabase::removeDatabase(name_);
        throw Error(QStringLiteral("connect to the server"), QString(), failure);
    }
}

OdbcConnection::~OdbcConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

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
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ident.match(database).hasMatch() || !ident.match(name).hasMatch())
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

namespace {

QSqlQuery prepared(const QString& connection, const QString& sql, const QString& action, const QStringList& secrets)
{
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Error(action, sql, errorText(q.lastError(), secrets));
    return q;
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

} // namespace

Recordset OdbcConnection::doQuery(const QString& sql, const QVariantList& params, int maxRows)
{
    const QString action = QStringLiteral("read from the database");
    const QStringList secrets = passwordsOf(connectionString_);
    QSqlQuery q = prepared(name_, sql, action, secrets);
    for (const QVariant& v : params)
        q.addBindValue(bindValue(v));
    if (!q.exec())
        throw Error(action, sql, errorText(q.lastError(), secrets));
    QStringList fields = fieldsOf(q);
    QList<QVariantList> rows = readRows(q, maxRows);
    return Recordset(std::move(fields), std::move(rows));
}

int OdbcConnection::doExecute(const QString& sql, const QVariantList& params)
{
    const QString action = QStringLiteral("write to the database");
    const QStringList secrets = passwordsOf(connectionString_);
    QSqlQuery q = prepared(name_, sql, action, secrets);
    for (const QVariant& v : params)
        q.addBindValue(bindValue(v));
    if (!q.exec())
        throw Error(action, sql, errorText(q.lastError(), secrets));
    return qMax(0, q.numRowsAffected());
}

Recordset OdbcConnection::doCall(const QString& database, const QString& name, const QList<ProcArg>& args)
{
    const QString full = database + QStringLiteral("..") + name;
    const QString action = QStringLiteral("call ") + full;
    const QStringList secrets = passwordsOf(connectionString_);
    const QString text = composeCall(database, name, args);
    QSqlQuery q = prepared(name_, text, action, secrets);
    for (const ProcArg& a : args) {
        if (!a.output) {
            q.addBindValue(bindValue(a.value));
        } else if (a.type == QMetaType::QString) {
            QString buffer; // the driver sizes the output by the capacity
            buffer.reserve(a.size > 0 ? a.size : 4000);
            q.addBindValue(buffer, QSql::Out);
        } else {
            q.addBindValue(QVariant(QMetaType(a.type)), QSql::Out);
        }
    }
    if (!q.exec())
        throw Error(action, full, errorText(q.lastError(), secrets));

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
    Recordset result = lastResultSet(results);
    for (int i = 0; i < args.size(); ++i)
        if (args[i].output)
            result.setOutput(args[i].name, normalised(q.boundValue(i)));
    return result;
}

void OdbcConnection::doBegin(int level, TransactionMode)
{
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (level == 0) {
        if (!db.transaction())
            throw Error(QStringLiteral("start a transaction"), QString(),
                        errorText(db.lastError(), passwordsOf(connectionString_)));
        return;
    }
    doExecute(QStringLiteral("SAVE TRANSACTION lv%1").arg(level), {});
}

void OdbcConnection::doCommit(int level)
{
    if (level > 0)
        return; // a savepoint is committed with the transaction
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.commit())
        throw Error(QStringLiteral("commit the transaction"), QString(),
                    errorText(db.lastError(), passwordsOf(connectionString_)));
}

void OdbcConnection::doRollback(int level)
{
    if (level > 0) {
        doExecute(QStringLiteral("ROLLBACK TRANSACTION lv%1").arg(level), {});
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.rollback())
        throw Error(QStringLiteral("roll back the transaction"), QString(),
                    errorText(db.lastError(), passwordsOf(connectionString_)));
}

QDateTime OdbcConnection::serverNow()
{
    const Recordset rs = doQuery(QStringLiteral("SELECT GETDATE()"), {}, 1);
    if (rs.isEmpty())
        throw Error(QStringLiteral("read the server clock"), QStringLiteral("SELECT GETDATE()"),
                    QStringLiteral("no value"));
    return toDateTime(rs.at(0, 0));
}

} // namespace db
