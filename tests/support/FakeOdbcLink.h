#pragma once

#include "db/Error.h"
#include "db/OdbcConnection.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace test {

// An SQL Server connection without a server: an OdbcConnection over a link that records
// every statement it is sent and answers from `answer`. By default the write lock is
// granted, a write affects one row and a read returns no row.
class FakeOdbc {
public:
    struct Sent {
        QString text;
        QVariantList values; // outputs as Null
    };
    using Answer = std::function<db::OdbcLink::Result(const QString& sql, const QList<db::ProcArg>& args,
                                                      db::OdbcLink::Read read)>;

    explicit FakeOdbc(const QString& connectionString = QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};"
                                                                       "SERVER=10.0.0.5;DATABASE=PATIENT_DATA"));

    db::OdbcConnection& conn() { return *conn_; }

    // What was sent since the connection opened (or since clear()).
    const QList<Sent>& sent() const { return log_->sent; }
    QStringList texts() const;
    void clear() { log_->sent.clear(); }
    // Replaces the answers; the default answer is db::OdbcLink::Result from defaultAnswer.
    void answer(Answer a) { log_->answer = std::move(a); }
    // How often the connection was opened again; `reopenFails` makes the next reopen fail
    // as an unreachable server does.
    int reopens() const { return log_->reopens; }
    void failReopen(bool fails) { log_->reopenFails = fails; }
    // What the connection told the driver: each statement time-out set, in order; whether
    // the driver takes text as 8-bit (FreeTDS), which the test may set.
    struct Driver {
        QList<int> queryTimeouts;
        bool utf8Text = false;
    };
    Driver& driver() { return *driver_; }
    // Thrown by an answer: what the driver reports for a broken link or a lock wait that ran out.
    static db::Error dropped(const QString& sql);
    static db::Error busy(const QString& sql);
    static db::OdbcLink::Result defaultAnswer(const QString& sql, const QList<db::ProcArg>& args,
                                              db::OdbcLink::Read read);

private:
    struct Log {
        QList<Sent> sent;
        Answer answer = &FakeOdbc::defaultAnswer;
        int reopens = 0;
        bool reopenFails = false;
    };
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<Driver> driver_ = std::make_shared<Driver>();
    std::unique_ptr<db::OdbcConnection> conn_;
};

} // namespace test
