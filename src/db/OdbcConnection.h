#pragma once

#include "db/Connection.h"

#include <memory>

namespace db {

// What an OdbcConnection sends to the server, one statement at a time. The program's link
// goes through QODBC; a test's link records the statements and answers them.
class OdbcLink {
public:
    // What to read of an executed statement: the rows of its first result (at most
    // maxRows, -1 for all), its rows affected, or every result keeping the last with
    // columns and then the output values (a procedure call).
    enum class Read { Rows, Count, LastResult };

    struct Result {
        Recordset rows;   // with the output values set, for LastResult
        int affected = 0; // for Count
    };

    virtual ~OdbcLink() = default;
    // Sends `sql` with the values of `args` bound in order (outputs bound as outputs). A
    // statement without values is sent as it stands, so that what it changes in the session
    // (USE, BEGIN TRANSACTION) outlasts it. A failure is a db::Error naming `action` and
    // `statement`.
    virtual Result run(const QString& sql, const QList<ProcArg>& args, Read read, int maxRows, const QString& action,
                       const QString& statement) = 0;
};

// SQL Server over ODBC: the same interface and guarantees as the embedded backend.
//
// - The current database is `defaultDatabase()` (HEMODIALYSIS) from the moment the
//   connection opens, so an unqualified table means the same on both backends.
// - Transactions are T-SQL ones (BEGIN / COMMIT TRANSACTION) on a connection left in
//   autocommit, so the server, not the driver, decides where they begin.
// - An Immediate transaction level takes the write lock as its first statement: an
//   exclusive application lock owned by the transaction (sp_getapplock in HEMODIALYSIS),
//   held until the outer transaction ends. Every writer of every workstation takes the
//   same lock, so they queue as they do for the embedded write lock. Deferred takes none.
// - Savepoints are SAVE TRANSACTION / ROLLBACK TRANSACTION lvN.
// - A procedure call is sent as "EXEC DB..name ?, ?, ..." with bound values, output values
//   bound as outputs, inside its own Immediate level (so under the write lock).
class OdbcConnection : public Connection {
public:
    explicit OdbcConnection(const QString& connectionString);
    // Over a given link (tests); `connectionString` is only reported.
    explicit OdbcConnection(std::unique_ptr<OdbcLink> link, const QString& connectionString = QString());
    ~OdbcConnection() override;

    QDateTime serverNow() override;
    Backend backend() const override { return Backend::SqlServer; }
    QString connectionString() const override { return connectionString_; }

    // The text sent for a procedure call; the database and procedure names must be
    // identifiers (letters, digits, '_'), or it throws db::Error.
    static QString composeCall(const QString& database, const QString& name, const QList<ProcArg>& args);

    // The text that takes the write lock; its one value is the wait in milliseconds,
    // its result the lock's return code (negative: not granted).
    static QString writeLockStatement();
    static constexpr int kWriteLockTimeoutMs = 15000;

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
    void doUseDatabase(const QString& name) override;

private:
    void takeWriteLock(int level);
    void control(const QString& sql, const QString& action);

    std::unique_ptr<OdbcLink> link_;
    QString connectionString_;
    int lockLevel_ = -1; // the level that took the write lock; -1 while it is not held
};

} // namespace db
