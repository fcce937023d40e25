#pragma once

#include "db/Connection.h"

#include <QSqlDatabase>

namespace db {

// SQL Server over QODBC: the same interface as the embedded backend. A
// procedure call is sent as "EXEC DB..name ?, ?, ..." with bound values,
// output values bound as outputs.
class OdbcConnection : public Connection {
public:
    explicit OdbcConnection(const QString& connectionString);
    ~OdbcConnection() override;

    QDateTime serverNow() override;
    Backend backend() const override { return Backend::SqlServer; }
    QString connectionString() const override { return connectionString_; }

    // The text sent for a procedure call.
    static QString composeCall(const QString& database, const QString& name, const QList<ProcArg>& args);

protected:
    Recordset doQuery(const QString& sql, const QVariantList& params, int maxRows) override;
    int doExecute(const QString& sql, const QVariantList& params) override;
    Recordset doCall(const QString& database, const QString& name, const QList<ProcArg>& args) override;
    void doBegin(int level, TransactionMode mode) override;
    void doCommit(int level) override;
    void doRollback(int level) override;

private:
    QString connectionString_;
    QString name_;
};

} // namespace db
