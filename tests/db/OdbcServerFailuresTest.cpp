// How the SQL Server backend meets lock waits that run out, dropped connections, long texts
// and a refused default database (no server: test::FakeOdbc answers).
#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "support/FakeOdbcLink.h"

#include <gtest/gtest.h>

namespace {

using db::Error;
using db::TransactionMode;
using Read = db::OdbcLink::Read;

const QString kLock = db::OdbcConnection::writeLockStatement();
const QString kBegin = QStringLiteral("BEGIN TRANSACTION");
const QString kCommit = QStringLiteral("COMMIT TRANSACTION");
const QString kRollback = QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");
const QString kUse = QStringLiteral("USE HEMODIALYSIS");
const QString kTimeout = QStringLiteral("SET LOCK_TIMEOUT 120000");
const QString kUpdate = QStringLiteral("UPDATE tbX SET n = ?");
const QString kSelect = QStringLiteral("SELECT n FROM tbX");

QString joined(const QStringList& l)
{
    return l.join(QStringLiteral("\n"));
}

// Fails the statements starting with `prefix` the next `times` times with `error`.
void failNext(test::FakeOdbc& server, const QString& prefix, const Error& error, int times = 1)
{
    auto left = std::make_shared<int>(times);
    server.answer([=](const QString& sql, const QList<db::ProcArg>& args, Read read) {
        if (sql.startsWith(prefix) && *left > 0) {
            --*left;
            throw error;
        }
        if (sql == kSelect)
            return db::OdbcLink::Result{db::Recordset({"n"}, {{7}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
}

TEST(OdbcServerFailures, LockWaitsEndAfterTheCommandTimeoutOnEverySession)
{
    test::FakeOdbc server;
    EXPECT_EQ(server.texts(), (QStringList{kUse, kTimeout}));

    // A changed timeout goes before the next statement, once.
    server.clear();
    server.conn().commandTimeout = 30;
    server.conn().query(kSelect);
    server.conn().query(kSelect);
    EXPECT_EQ(joined(server.texts()), joined({"SET LOCK_TIMEOUT 30000", kSelect, kSelect}));

    // Every statement's run is bounded by the same time (SQL_ATTR_QUERY_TIMEOUT, in seconds).
    EXPECT_EQ(server.driver().queryTimeouts, (QList<int>{120, 30}));

    // A reopened session gets the database and the timeout again.
    failNext(server, kSelect, test::FakeOdbc::dropped(kSelect));
    server.clear();
    EXPECT_EQ(server.conn().query(kSelect).at(0, 0), 7);
    EXPECT_EQ(server.reopens(), 1);
    EXPECT_EQ(joined(server.texts()), joined({kSelect, kUse, "SET LOCK_TIMEOUT 30000", kSelect}));
    EXPECT_EQ(server.driver().queryTimeouts, (QList<int>{120, 30, 30}));
}

TEST(OdbcServerFailures, AWaitThatRunsOutRollsTheWholeTransactionBackAndSaysSo)
{
    // A deadlock victim is the same case: the server ended its transaction already, and no
    // savepoint of it is rolled back.
    const Error deadlock(QStringLiteral("write to the database"), kUpdate,
                         QStringLiteral("Transaction (Process ID 57) was deadlocked on lock resources with another "
                                        "process and has been chosen as the deadlock victim. Rerun the transaction."),
                         db::OdbcConnection::errorKind(QStringLiteral("40001"), 1205));
    for (const Error& refusal : {test::FakeOdbc::busy(kUpdate), deadlock}) {
        SCOPED_TRACE(refusal.driverText().toStdString());
        test::FakeOdbc server;
        db::Connection& c = server.conn();
        failNext(server, kUpdate, refusal);
        server.clear();
        {
            auto tx = c.transaction();
            c.execute(QStringLiteral("INSERT INTO tbY VALUES (1)"));
            auto inner = c.transaction(); // a handler's own level: its error boundary keeps the outer one
            try {
                c.execute(kUpdate, {1});
                ADD_FAILURE() << "the update went through";
            } catch (const Error& e) {
                EXPECT_EQ(e.kind(), Error::Kind::ServerBusy);
                EXPECT_EQ(e.userMessage(),
                          QStringLiteral("Could not write to the database.\n\n") + db::OdbcConnection::busyText());
            }
            inner.rollback();
            // Nothing of the transaction is kept: its further statements are refused, and so is the commit.
            EXPECT_THROW(c.execute(QStringLiteral("INSERT INTO tbY VALUES (2)")), Error);
            EXPECT_THROW(tx.commit(), Error);
        }
        EXPECT_EQ(c.transactionDepth(), 0);
        EXPECT_EQ(joined(server.texts()),
                  joined({kBegin, kLock, "INSERT INTO tbY VALUES (1)", "SAVE TRANSACTION lv1", kUpdate, kRollback}));

        // The next action starts afresh, on the same session.
        server.clear();
        c.execute(kUpdate, {2});
        EXPECT_EQ(joined(server.texts()), joined({kBegin, kLock, kUpdate, kCommit}));
        EXPECT_EQ(server.reopens(), 0);

        // A read that meets it outside a transaction just fails with the same words, unsent again.
        failNext(server, kSelect, refusal);
        server.clear();
        try {
            c.query(kSelect);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::ServerBusy);
        }
        EXPECT_EQ(server.texts(), QStringList{kSelect});
    }
}

TEST(OdbcServerFailures, ADroppedConnectionIsReopenedAndOnlyReadsAreRepeated)
{
    const QString call = QStringLiteral("EXEC HEMODIALYSIS..sp_Hemo_UpdateLogRemarks ?, ?");
    const QString read = QStringLiteral("EXEC HEMODIALYSIS..spHemo_LoadPatientList ?, ?, ?");

    // A read outside a transaction: reopened and sent once more.
    {
        test::FakeOdbc server;
        failNext(server, read, test::FakeOdbc::dropped(read));
        server.clear();
        EXPECT_NO_THROW(server.conn().callProcedure("HEMODIALYSIS", "spHemo_LoadPatientList", {"", "", ""}));
        EXPECT_EQ(joined(server.texts()), joined({read, kUse, kTimeout, read}));
        EXPECT_EQ(server.reopens(), 1);
    }

    // A write: its transaction is gone with the link; nothing is repeated, the user is told,
    // and the next action reopens first.
    {
        test::FakeOdbc server;
        failNext(server, call, test::FakeOdbc::dropped(call));
        server.clear();
        try {
            server.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"E1", "x"});
            ADD_FAILURE() << "the call went through";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::LinkDropped);
            EXPECT_TRUE(e.userMessage().endsWith(db::OdbcConnection::droppedText())) << e.userMessage().toStdString();
        }
        EXPECT_EQ(joined(server.texts()), joined({kBegin, kLock, call}));
        EXPECT_EQ(server.reopens(), 0);
        EXPECT_EQ(server.conn().transactionDepth(), 0);

        server.clear();
        server.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"E1", "x"});
        EXPECT_EQ(joined(server.texts()), joined({kUse, kTimeout, kBegin, kLock, call, kCommit}));
        EXPECT_EQ(server.reopens(), 1);
    }

    // Inside the caller's transaction: every further statement of it is refused until it is
    // rolled back; the guards send nothing over the dead link.
    {
        test::FakeOdbc server;
        failNext(server, kUpdate, test::FakeOdbc::dropped(kUpdate));
        server.clear();
        {
            auto tx = server.conn().transaction();
            EXPECT_THROW(server.conn().execute(kUpdate, {1}), Error);
            EXPECT_THROW(server.conn().query(kSelect), Error);
        }
        EXPECT_EQ(joined(server.texts()), joined({kBegin, kLock, kUpdate}));
        server.clear();
        EXPECT_EQ(server.conn().query(kSelect).at(0, 0), 7);
        EXPECT_EQ(joined(server.texts()), joined({kUse, kTimeout, kSelect}));
    }

    // During COMMIT the outcome is not known, and the message says so.
    {
        test::FakeOdbc server;
        failNext(server, kCommit, test::FakeOdbc::dropped(kCommit));
        auto tx = server.conn().transaction();
        server.conn().execute(kUpdate, {1});
        try {
            tx.commit();
            ADD_FAILURE() << "committed";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::OutcomeUnknown);
            EXPECT_TRUE(e.userMessage().contains(QStringLiteral("not known whether it was saved")))
                << e.userMessage().toStdString();
        }
        EXPECT_EQ(server.conn().transactionDepth(), 0);
    }

    // A read that meets the drop twice fails, and the next action reopens again.
    {
        test::FakeOdbc server;
        failNext(server, kSelect, test::FakeOdbc::dropped(kSelect), 2);
        try {
            server.conn().query(kSelect);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::LinkDropped);
        }
        server.clear();
        EXPECT_EQ(server.conn().query(kSelect).at(0, 0), 7);
        EXPECT_EQ(joined(server.texts()), joined({kUse, kTimeout, kSelect}));
        EXPECT_EQ(server.reopens(), 2);
    }

    // A server still away: the reopen fails and is tried again at the next action.
    {
        test::FakeOdbc server;
        failNext(server, kSelect, test::FakeOdbc::dropped(kSelect));
        server.failReopen(true);
        EXPECT_THROW(server.conn().query(kSelect), Error);
        server.failReopen(false);
        server.clear();
        EXPECT_EQ(server.conn().query(kSelect).at(0, 0), 7);
        EXPECT_EQ(joined(server.texts()), joined({kUse, kTimeout, kSelect}));
    }
}

TEST(OdbcServerFailures, LongTextsAreComparedAsText)
{
    test::FakeOdbc server;
    const QString longText(127, u'x');
    const QString shortText(126, u'x');
    // With FreeTDS text goes as 8-bit (utf8), and the driver's long type is picked by its UTF-8
    // bytes: 85 euro signs are 255 bytes though only 85 characters.
    const QString euros(85, QChar(0x20AC));
    const QString fewerEuros(84, QChar(0x20AC));
    const QString where = QStringLiteral("SELECT a FROM t WHERE b = ?");
    const QString whereCast = QStringLiteral("SELECT a FROM t WHERE b = CAST(? AS NVARCHAR(MAX))");
    const struct {
        QString sql;
        QVariantList values;
        QString sent;
        bool utf8 = false;
    } cases[] = {
        {where, {euros}, whereCast, true},
        {where, {fewerEuros}, where, true},
        {where, {QString(200, u'x')}, where, true},
        {where, {euros}, where},
        {"SELECT a FROM t WHERE b = ? AND c = ?",
         {shortText, longText},
         "SELECT a FROM t WHERE b = ? AND c = CAST(? AS NVARCHAR(MAX))"},
        {"SELECT a FROM t WHERE b = '?' AND [c?] = ? -- ?\nAND LEN(?) > 1 /* ? */",
         {1, longText},
         "SELECT a FROM t WHERE b = '?' AND [c?] = ? -- ?\nAND LEN(CAST(? AS NVARCHAR(MAX))) > 1 /* ? */"},
        {"SELECT a FROM t WHERE b = 'it''s ?' AND c = ?",
         {longText},
         "SELECT a FROM t WHERE b = 'it''s ?' AND c = "
         "CAST(? AS NVARCHAR(MAX))"},
    };
    for (const auto& c : cases) {
        server.driver().utf8Text = c.utf8;
        server.clear();
        server.conn().query(c.sql, c.values);
        ASSERT_EQ(server.sent().size(), 1);
        EXPECT_EQ(server.sent()[0].text, c.sent) << c.values.first().toString().size();
        EXPECT_EQ(server.sent()[0].values, c.values);
    }
    server.driver().utf8Text = false;
    // Writes too; the trace keeps the caller's text.
    server.clear();
    server.conn().trace().setEnabled(true);
    server.conn().execute(QStringLiteral("UPDATE t SET a = ? WHERE b = ?"), {longText, longText});
    EXPECT_TRUE(server.texts().contains(
        QStringLiteral("UPDATE t SET a = CAST(? AS NVARCHAR(MAX)) WHERE b = CAST(? AS NVARCHAR(MAX))")));
    EXPECT_EQ(server.conn().trace().entries().last().text, QStringLiteral("UPDATE t SET a = ? WHERE b = ?"));
}

TEST(OdbcServerFailures, ARefusedDefaultDatabaseNamesTheServerAndTheDatabase)
{
    test::FakeOdbc probe;
    probe.answer([](const QString& sql, const QList<db::ProcArg>& args, Read read) -> db::OdbcLink::Result {
        if (sql.startsWith(QStringLiteral("USE ")))
            throw Error(QStringLiteral("change the default database"), sql,
                        QStringLiteral("The server principal \"clerk\" is not able to access the database"));
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    try {
        probe.conn().setDefaultDatabase(QStringLiteral("HEMODIALYSIS"));
        ADD_FAILURE() << "used";
    } catch (const Error& e) {
        EXPECT_TRUE(e.userMessage().startsWith(
            QStringLiteral("Could not open the database HEMODIALYSIS on the server 10.0.0.5.\n\nThe server principal")))
            << e.userMessage().toStdString();
    }
}

TEST(OdbcServerFailures, DriverDiagnosticsAreReadForWhatTheyMean)
{
    const struct {
        const char* state;
        int native;
        Error::Kind kind;
    } cases[] = {
        {"HY000", 1222, Error::Kind::ServerBusy},   {"HYT00", 0, Error::Kind::ServerBusy},
        {"08S01", 10054, Error::Kind::LinkDropped}, {"08003", 0, Error::Kind::LinkDropped},
        {"42S02", 208, Error::Kind::Failed},        {"40001", 1205, Error::Kind::ServerBusy},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::OdbcConnection::errorKind(QString::fromLatin1(c.state), c.native), c.kind) << c.state;
}

} // namespace
