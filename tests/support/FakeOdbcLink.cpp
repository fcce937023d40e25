#include "support/FakeOdbcLink.h"

namespace test {

namespace {

class Link : public db::OdbcLink {
public:
    using Record = std::function<void(FakeOdbc::Sent)>;
    using Respond = std::function<Result(const QString&, const QList<db::ProcArg>&, Read)>;
    using Reopen = std::function<void()>;
    Link(Record record, Respond respond, Reopen reopen, std::shared_ptr<FakeOdbc::Driver> driver)
        : record_(std::move(record)), respond_(std::move(respond)), reopen_(std::move(reopen)),
          driver_(std::move(driver))
    {
    }

    void reopen() override { reopen_(); }
    void setQueryTimeout(int seconds) override { driver_->queryTimeouts.append(seconds); }
    bool bindsTextAsUtf8() const override { return driver_->utf8Text; }

    Result run(const QString& sql, const QList<db::ProcArg>& args, Read read, int maxRows, const QString&,
               const QString&) override
    {
        QVariantList values;
        for (const db::ProcArg& a : args)
            values.append(a.output ? QVariant() : a.value);
        record_({sql, values});
        Result r = respond_(sql, args, read);
        if (read == Read::Rows && maxRows >= 0 && r.rows.recordCount() > maxRows) {
            r.rows = db::Recordset(r.rows.fields(), r.rows.rows().mid(0, maxRows));
        }
        return r;
    }

private:
    Record record_;
    Respond respond_;
    Reopen reopen_;
    std::shared_ptr<FakeOdbc::Driver> driver_;
};

} // namespace

FakeOdbc::FakeOdbc(const QString& connectionString)
{
    std::shared_ptr<Log> log = log_;
    auto link = std::make_unique<Link>([log](Sent s) { log->sent.append(std::move(s)); },
                                       [log](const QString& sql, const QList<db::ProcArg>& args,
                                             db::OdbcLink::Read read) { return log->answer(sql, args, read); },
                                       [log] {
                                           if (log->reopenFails)
                                               throw db::Error(QStringLiteral("connect to the server"), QString(),
                                                               QStringLiteral("Login timeout expired"));
                                           ++log->reopens;
                                       },
                                       driver_);
    conn_ = std::make_unique<db::OdbcConnection>(std::move(link), connectionString);
}

QStringList FakeOdbc::texts() const
{
    QStringList out;
    for (const Sent& s : log_->sent)
        out.append(s.text);
    return out;
}

db::Error FakeOdbc::dropped(const QString& sql)
{
    return db::Error(QStringLiteral("run a statement"), sql, QStringLiteral("Communication link failure"),
                     db::Error::Kind::LinkDropped);
}

db::Error FakeOdbc::busy(const QString& sql)
{
    return db::Error(QStringLiteral("run a statement"), sql, QStringLiteral("Lock request time out period exceeded."),
                     db::Error::Kind::ServerBusy);
}

db::OdbcLink::Result FakeOdbc::defaultAnswer(const QString& sql, const QList<db::ProcArg>&, db::OdbcLink::Read read)
{
    db::OdbcLink::Result r;
    if (sql == db::OdbcConnection::writeLockStatement())
        r.rows = db::Recordset({QStringLiteral("LockResult")}, {{0}});
    else if (read == db::OdbcLink::Read::Count)
        r.affected = 1;
    return r;
}

} // namespace test
