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

    // The text sent for a procedure call; the database and procedure names must be
    // identifiers (letters, digits, '_'), or it throws db::Error.
    static QString composeCall(const QString& database, const QString& name, const QList<ProcArg>& args);

    // The value handed to the driver for one bound value: a type the driver does not know
    // (core::Money, any type outside Qt's core ones) as its text, an invalid date or time
    // as a Null of its type, a null QString as '' (as on the embedded backend).
    static QVariant bindValue(const QVariant& v);

    // Reads every result of an executed call and keeps the last one that has columns, as
    // the embedded backend does (output values arrive after the last result). `results`
    // has isSelect(), read() -> Recordset and nextResult(), as a QSqlQuery does.
    template <class Results>
    static Recordset lastResultSet(Results& results)
    {
        Recordset last;
        do {
            if (results.isSelect())
                last = results.read();
        } while (results.nextResult());
        return last;
    }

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
