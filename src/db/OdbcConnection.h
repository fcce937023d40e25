#pragma once

#include "db/Connection.h"
#include "db/Error.h"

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
    // Closes the connection and opens it again, after it dropped; a failure is a db::Error.
    virtual void reopen() = 0;
    // Bounds how long each statement runs (SQL_ATTR_QUERY_TIMEOUT, in seconds; 0: no bound).
    virtual void setQueryTimeout(int seconds) = 0;
    // Whether the driver is handed text as 8-bit (UTF-8) rather than UTF-16: with FreeTDS.
    virtual bool bindsTextAsUtf8() const = 0;
};

// The program's link: QODBC over the given connection string, which the driver manager gets
// as written. When the driver connected is FreeTDS (its SQL_DRIVER_NAME), the connection is
// opened again with ClientCharset=UTF-8 added, unless the string sets it; a string setting
// another character set is refused. `connectOptions` are added to the link's own
// (QSqlDatabase's connect options, e.g. the driver manager's trace).
std::unique_ptr<OdbcLink> openQodbcLink(const QString& connectionString, const QString& connectOptions = QString());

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
//   bound as outputs. A procedure that writes (procedureWrites) runs inside its own Immediate
//   level, so under the write lock; one that only reads runs as it stands.
// - A statement of execute() is a write: outside a transaction it runs in one of its own
//   (Immediate); inside a transaction that does not hold the write lock it takes it first.
// - Lock waits end after commandTimeout (SET LOCK_TIMEOUT, sent when the connection opens,
//   after a reopen and when commandTimeout changes), and so does every statement's run
//   (SQL_ATTR_QUERY_TIMEOUT); a deadlock victim is met as a wait that ran out. A wait that runs out, or a dropped
//   connection, inside a transaction ends the transaction: it is rolled back, and every
//   further statement in it is refused until its outer level is rolled back. A dropped
//   connection is opened again before the next statement outside a transaction; a read
//   that met the drop there is sent once more.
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
    // A Null without a type (QVariant()) as a Null text, which the server converts to the
    // column's type (a Null of no type binds as binary, which it does not).
    static QVariant bindValue(const QVariant& v);

    // What a driver's diagnostic means: a lock wait (native error 1222) or query time-out
    // (SQLSTATE HYT00) that ran out or a deadlock victim (1205, SQLSTATE 40001), all of which
    // the busy case; a connection that broke (SQLSTATE class 08), or a failure.
    static Error::Kind errorKind(const QString& sqlState, int nativeError);

    // Whether a driver's SQL_DRIVER_NAME is FreeTDS's (libtdsodbc).
    static bool isFreeTdsDriver(const QString& driverName);

    // Texts the user is shown when the server ended the work in hand.
    static QString busyText();
    static QString droppedText();
    static QString outcomeUnknownText();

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
    // Sends one statement: reopens a dropped connection first (outside a transaction), keeps
    // the lock timeout current and turns a wait that ran out or a drop into what it means
    // for the transaction. `read` statements are sent again once after a reopen.
    OdbcLink::Result send(const QString& sql, const QList<ProcArg>& args, OdbcLink::Read read, int maxRows,
                          const QString& action, const QString& statement, bool isRead);
    void reopenSession();
    void sendLockTimeout();
    void useDatabase(const QString& name);
    QString endedText() const { return endedKind_ == Error::Kind::ServerBusy ? busyText() : droppedText(); }
    [[noreturn]] void endTransaction(const Error& e, const QString& action, const QString& statement);

    std::unique_ptr<OdbcLink> link_;
    QString connectionString_;
    int lockLevel_ = -1;             // the level that took the write lock; -1 while it is not held
    bool serverTransaction_ = false; // BEGIN TRANSACTION was sent and the transaction is not over
    bool ended_ = false;             // the server's transaction ended under the client's open levels
    Error::Kind endedKind_ = Error::Kind::Failed;
    bool dropped_ = false;     // the connection broke: reopen before the next statement
    int sentLockTimeout_ = -2; // the commandTimeout of the last SET LOCK_TIMEOUT
};

} // namespace db
