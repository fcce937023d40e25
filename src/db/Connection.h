#pragma once

#include "db/Recordset.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <source_location>
#include <type_traits>

namespace db {

// One value of a procedure call. An output value is named (without '@') and
// read back from the result with Recordset::output(name).
struct ProcArg {
    QVariant value;
    bool output = false;
    QString name;
    QMetaType::Type type = QMetaType::QString;
    int size = 0;
    bool secret = false; // shown as *** in the statement trace

    // Implicit, so that a brace list holds one argument per value: {2, hospNum} is two
    // arguments, not two copies of hospNum.
    ProcArg() = default;
    ProcArg(QVariant v) : value(std::move(v)) {}            // NOLINT: implicit for brace lists
    ProcArg(const char* v) : value(QString::fromUtf8(v)) {} // NOLINT
    ProcArg(const QString& v) : value(v) {}                 // NOLINT
    ProcArg(int v) : value(v) {}                            // NOLINT
    ProcArg(qint64 v) : value(v) {}                         // NOLINT
    ProcArg(double v) : value(v) {}                         // NOLINT
    ProcArg(bool v) : value(v) {}                           // NOLINT
    ProcArg(const QDate& v) : value(v) {}                   // NOLINT
    ProcArg(const QDateTime& v) : value(v) {}               // NOLINT
    // Any other number (unsigned, long, qsizetype, float), which would be ambiguous among the above.
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ProcArg(T v) // NOLINT
        : value(std::is_floating_point_v<T> ? QVariant(double(v))
                : std::is_signed_v<T>       ? QVariant(qlonglong(v))
                                            : QVariant(qulonglong(v)))
    {
    }
    static ProcArg out(QString name, QMetaType::Type type = QMetaType::QString, int size = 0);
    static ProcArg hidden(QVariant v); // a secret input value
};

// One entry of the statement trace.
struct TraceEntry {
    enum class Kind { Query, Execute, Procedure };
    Kind kind;
    QString text;        // SQL text, or "DATABASE..name" for a procedure
    QVariantList values; // bound values in order; secrets replaced by "***"
};

// The statement trace: every statement and call in order, in memory only.
class Trace {
public:
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    void clear() { entries_.clear(); }
    const QList<TraceEntry>& entries() const { return entries_; }
    void record(TraceEntry e)
    {
        if (enabled_)
            entries_.append(std::move(e));
    }
    // Entries of one kind whose text contains the given fragment (case-insensitive).
    QList<TraceEntry> matching(const QString& fragment) const;

private:
    bool enabled_ = false;
    QList<TraceEntry> entries_;
};

// Immediate takes the write lock at the start (the default); Deferred takes it at the first
// write and suits work that only reads. An Immediate level inside a Deferred transaction
// takes the write lock when it opens. Writers wait for it in arrival order; on the embedded
// backend a transaction that has already read gives up with "database is locked" when the
// writer in turn commits what it read (neither could go on).
enum class TransactionMode { Deferred, Immediate };

class Connection;

// RAII transaction: rolls back unless committed. Nested guards become savepoints.
class Transaction {
public:
    explicit Transaction(Connection& c, TransactionMode mode = TransactionMode::Immediate);
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit();
    void rollback();

private:
    Connection* conn_;
    int level_ = -1;
    bool done_ = false;
};

enum class Backend { Embedded, SqlServer };

// The shared connection. SQL names tables as the hospital does
// (HEMODIALYSIS..tbHemoMaster); values are always bound parameters ('?').
//
// Binding: a Null QVariant and an invalid QDate/QDateTime/QTime bind as NULL. A QString
// always binds as text, a null QString() too: it binds as '' and never as NULL (text boxes
// give empty strings, and callers pass QVariant() where they mean NULL). A type outside Qt's
// core ones (core::Money) binds as its text. The embedded backend refuses with a db::Error a
// statement whose values do not match its '?' placeholders in number, and any statement
// while the database has rolled back the open transaction by itself (a full disk, an I/O
// error).
class Connection {
public:
    virtual ~Connection() = default;

    // `site` is where the call stands, for the check of the texts sent (db/SqlTexts.h).
    Recordset query(const QString& sql, const QVariantList& params = {},
                    const std::source_location& site = std::source_location::current());
    // At most maxRows rows: the portable replacement for TOP/LIMIT.
    Recordset firstRows(const QString& sql, int maxRows, const QVariantList& params = {},
                        const std::source_location& site = std::source_location::current());
    int execute(const QString& sql, const QVariantList& params = {},
                const std::source_location& site = std::source_location::current());
    Recordset callProcedure(const QString& database, const QString& name, const QList<ProcArg>& args = {},
                            const std::source_location& site = std::source_location::current());

    Transaction transaction(TransactionMode mode = TransactionMode::Immediate) { return Transaction(*this, mode); }
    bool inTransaction() const { return depth_ > 0; }
    // Levels open now; rollbackTo(n) rolls back every level from n up, leaving
    // the n outer ones open (the error boundary of a nested handler); 0 rolls back all.
    int transactionDepth() const { return depth_; }
    void rollbackTo(int depth);

    // The server's clock (GETDATE()).
    virtual QDateTime serverNow() = 0;

    Trace& trace() { return trace_; }

    virtual Backend backend() const = 0;
    // Text handed to components that open their own connection.
    virtual QString connectionString() const = 0;

    // Gives back to the system what the connection's caches hold beyond what they need (a
    // window closed); nothing on a server connection.
    virtual void releaseMemory() {}

    // The database an unqualified table means. The SQL Server backend makes it the
    // connection's current database (USE); the embedded one keeps unqualified tables in
    // HEMODIALYSIS and refuses another name.
    const QString& defaultDatabase() const { return defaultDatabase_; }
    void setDefaultDatabase(const QString& name);
    int commandTimeout = 120; // seconds

protected:
    virtual void doUseDatabase(const QString& name);
    virtual Recordset doQuery(const QString& sql, const QVariantList& params, int maxRows) = 0;
    virtual int doExecute(const QString& sql, const QVariantList& params) = 0;
    virtual Recordset doCall(const QString& database, const QString& name, const QList<ProcArg>& args) = 0;
    // level 0 is the outer transaction, higher levels are savepoints.
    virtual void doBegin(int level, TransactionMode mode) = 0;
    virtual void doCommit(int level) = 0;
    virtual void doRollback(int level) = 0;

private:
    friend class Transaction;
    int begin(TransactionMode mode);
    void commitLevel(int level);
    void rollbackLevel(int level);

    Trace trace_;
    int depth_ = 0;
    QString defaultDatabase_ = QStringLiteral("HEMODIALYSIS");
};

// Draws the next number of a counter row under the write lock: increments
// `column` of the row of `table` selected by `where` (bound params) and returns
// the new value. Runs inside the caller's transaction when one is open.
// `table`, `column` and `where` are program text, never user input.
qint64 drawNextNumber(Connection& c, const QString& table, const QString& column, const QString& where = QString(),
                      const QVariantList& params = {},
                      const std::source_location& site = std::source_location::current());

} // namespace db
