#include "db/Connection.h"

#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "db/SqlTexts.h"

#include <QRegularExpression>

namespace db {

ProcArg ProcArg::out(QString name, QMetaType::Type type, int size)
{
    ProcArg a;
    a.output = true;
    a.name = std::move(name);
    if (a.name.startsWith(u'@'))
        a.name.remove(0, 1);
    a.type = type;
    a.size = size;
    return a;
}

ProcArg ProcArg::hidden(QVariant v)
{
    ProcArg a(std::move(v));
    a.secret = true;
    return a;
}

QList<TraceEntry> Trace::matching(const QString& fragment) const
{
    QList<TraceEntry> out;
    for (const auto& e : entries_)
        if (e.text.contains(fragment, Qt::CaseInsensitive))
            out.append(e);
    return out;
}

Transaction::Transaction(Connection& c, TransactionMode mode) : conn_(&c)
{
    level_ = conn_->begin(mode);
}

Transaction::Transaction(Transaction&& other) noexcept : conn_(other.conn_), level_(other.level_), done_(other.done_)
{
    other.done_ = true;
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            conn_->rollbackLevel(level_);
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    if (done_)
        return;
    done_ = true;
    conn_->commitLevel(level_);
}

void Transaction::rollback()
{
    if (done_)
        return;
    done_ = true;
    conn_->rollbackLevel(level_);
}

int Connection::begin(TransactionMode mode)
{
    const int level = depth_;
    doBegin(level, mode);
    ++depth_;
    return level;
}

void Connection::commitLevel(int level)
{
    if (level != depth_ - 1)
        throw Error(QStringLiteral("commit the transaction"), QString(),
                    QStringLiteral("transactions closed out of order"));
    try {
        doCommit(level);
    } catch (...) {
        // A failed commit leaves the level open; roll it back so nothing half-written stays.
        try {
            doRollback(level);
        } catch (...) {
        }
        depth_ = level;
        throw;
    }
    depth_ = level;
}

void Connection::rollbackLevel(int level)
{
    if (level < 0 || level >= depth_)
        return; // already rolled back by an outer level
    // Inner levels still open are abandoned with this one.
    depth_ = level;
    doRollback(level);
}

void Connection::rollbackTo(int depth)
{
    if (depth_ > depth)
        rollbackLevel(depth < 0 ? 0 : depth);
}

void Connection::setDefaultDatabase(const QString& name)
{
    doUseDatabase(name);
    defaultDatabase_ = name;
}

void Connection::doUseDatabase(const QString& name)
{
    if (name.compare(QStringLiteral("HEMODIALYSIS"), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("change the default database"), name,
                    QStringLiteral("unqualified tables are always in HEMODIALYSIS on this backend"));
}

Recordset Connection::query(const QString& sql, const QVariantList& params, const std::source_location& site)
{
    sqltexts::record(sql, "query", site, params);
    trace_.record({TraceEntry::Kind::Query, sql, params});
    return doQuery(sql, params, -1);
}

Recordset Connection::firstRows(const QString& sql, int maxRows, const QVariantList& params,
                                const std::source_location& site)
{
    sqltexts::record(sql, "query", site, params);
    trace_.record({TraceEntry::Kind::Query, sql, params});
    return doQuery(sql, params, maxRows);
}

int Connection::execute(const QString& sql, const QVariantList& params, const std::source_location& site)
{
    sqltexts::record(sql, "execute", site, params);
    trace_.record({TraceEntry::Kind::Execute, sql, params});
    return doExecute(sql, params);
}

Recordset Connection::callProcedure(const QString& database, const QString& name, const QList<ProcArg>& args,
                                    const std::source_location& site)
{
    if (sqltexts::enabled()) {
        try {
            sqltexts::recordCall(OdbcConnection::composeCall(database, name, args), database, name, args, site);
        } catch (const Error&) {
            // a name that is not an identifier: refused by the backend before anything is sent
        }
    }
    if (trace_.enabled()) {
        QVariantList values;
        for (const auto& a : args)
            values.append(a.secret ? QVariant(QStringLiteral("***")) : (a.output ? QVariant() : a.value));
        trace_.record({TraceEntry::Kind::Procedure, database + QStringLiteral("..") + name, values});
    }
    return doCall(database, name, args);
}

qint64 drawNextNumber(Connection& c, const QString& table, const QString& column, const QString& where,
                      const QVariantList& params, const std::source_location& site)
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.\\.?[A-Za-z_][A-Za-z0-9_]*)*$"));
    if (!ident.match(table).hasMatch() || !ident.match(column).hasMatch())
        throw Error(QStringLiteral("draw the next number"), table, QStringLiteral("invalid counter name"));
    const QString cond = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    auto tx = c.transaction(TransactionMode::Immediate);
    const int n =
        c.execute(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1%3").arg(table, column, cond), params, site);
    if (n != 1)
        throw Error(QStringLiteral("draw the next number"), table,
                    n == 0 ? QStringLiteral("the counter row is missing")
                           : QStringLiteral("more than one counter row"));
    const Recordset rs = c.query(QStringLiteral("SELECT %2 FROM %1%3").arg(table, column, cond), params, site);
    const qint64 value = rs.at(0, 0).toLongLong();
    tx.commit();
    return value;
}

} // namespace db
