// What the SQL Server backend sends for transactions, the write lock, procedure calls and
// the default database (no server: the statements are recorded by test::FakeOdbc).
#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "support/FakeOdbcLink.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using db::TransactionMode;

const QString kLock = db::OdbcConnection::writeLockStatement();
const QString kBegin = QStringLiteral("BEGIN TRANSACTION");
const QString kCommit = QStringLiteral("COMMIT TRANSACTION");
const QString kRollback = QStringLiteral("IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION");

QString joined(const QStringList& l)
{
    return l.join(QStringLiteral("\n"));
}

TEST(OdbcConnection, TheWriteLockIsAnExclusiveApplicationLockOfTheTransaction)
{
    EXPECT_TRUE(kLock.contains(QStringLiteral("EXEC @r = HEMODIALYSIS.sys.sp_getapplock"))) << kLock.toStdString();
    EXPECT_TRUE(kLock.contains(QStringLiteral("@LockMode = N'Exclusive'")));
    EXPECT_TRUE(kLock.contains(QStringLiteral("@LockOwner = N'Transaction'")));
    EXPECT_TRUE(kLock.contains(QStringLiteral("@LockTimeout = ?")));
    EXPECT_TRUE(kLock.endsWith(QStringLiteral("SELECT @r AS LockResult")));

    test::FakeOdbc server;
    server.clear();
    {
        auto tx = server.conn().transaction();
    }
    ASSERT_GE(server.sent().size(), 2);
    EXPECT_EQ(server.sent()[1].text, kLock);
    EXPECT_EQ(server.sent()[1].values, QVariantList{db::OdbcConnection::kWriteLockTimeoutMs});
}

TEST(OdbcConnection, ImmediateLevelsTakeTheLockFirstAndDeferredOnesNone)
{
    const QString upd = QStringLiteral("UPDATE tbX SET n = 1");
    const QString sel = QStringLiteral("SELECT n FROM tbX");
    const struct {
        const char* what;
        std::function<void(test::FakeOdbc&)> run;
        QStringList sent;
    } cases[] = {
        {"immediate, committed",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction();
             c.execute(upd);
             tx.commit();
         },
         {kBegin, kLock, upd, kCommit}},
        {"immediate, abandoned",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction(TransactionMode::Immediate);
             c.execute(upd);
         },
         {kBegin, kLock, upd, kRollback}},
        {"deferred takes no lock",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction(TransactionMode::Deferred);
             c.query(sel);
             tx.commit();
         },
         {kBegin, sel, kCommit}},
        {"immediate inside deferred locks when it opens",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction(TransactionMode::Deferred);
             c.query(sel);
             auto inner = c.transaction();
             c.execute(upd);
             inner.commit();
             tx.commit();
         },
         {kBegin, sel, "SAVE TRANSACTION lv1", kLock, upd, kCommit}},
        {"immediate inside immediate asks once",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction();
             auto inner = c.transaction();
             c.execute(upd);
             inner.rollback();
             auto again = c.transaction();
             again.commit();
             tx.commit();
         },
         {kBegin, kLock, "SAVE TRANSACTION lv1", upd, "ROLLBACK TRANSACTION lv1", "SAVE TRANSACTION lv1", kCommit}},
        {"a rolled-back locking savepoint makes the next level ask again",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction(TransactionMode::Deferred);
             {
                 auto inner = c.transaction();
             }
             auto again = c.transaction();
             again.commit();
             tx.commit();
         },
         {kBegin, "SAVE TRANSACTION lv1", kLock, "ROLLBACK TRANSACTION lv1", "SAVE TRANSACTION lv1", kLock, kCommit}},
        {"a procedure that writes runs under the lock",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             c.callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"E1", "x"});
         },
         {kBegin, kLock, "EXEC HEMODIALYSIS..sp_Hemo_UpdateLogRemarks ?, ?", kCommit}},
        {"a procedure not known to only read counts as a write",
         [&](test::FakeOdbc& server) { server.conn().callProcedure("HEMODIALYSIS", "spNotCatalogued", {}); },
         {kBegin, kLock, "EXEC HEMODIALYSIS..spNotCatalogued", kCommit}},
        {"a procedure that only reads takes no lock, inside a transaction neither",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             c.callProcedure("HEMODIALYSIS", "spHemo_LoadPatientList", {"", "", ""});
             auto tx = c.transaction(TransactionMode::Deferred);
             c.callProcedure("Station", "sp_check_user_department_access", {"E1", "x", "KS"});
             tx.commit();
         },
         {"EXEC HEMODIALYSIS..spHemo_LoadPatientList ?, ?, ?", kBegin,
          "EXEC Station..sp_check_user_department_access ?, ?, ?", kCommit}},
        {"a write outside a transaction runs in one of its own",
         [&](test::FakeOdbc& server) { EXPECT_EQ(server.conn().execute(upd), 1); },
         {kBegin, kLock, upd, kCommit}},
        {"a deferred transaction takes the lock at its first write",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction(TransactionMode::Deferred);
             c.query(sel);
             c.execute(upd);
             c.execute(upd);
             tx.commit();
         },
         {kBegin, sel, kLock, upd, upd, kCommit}},
        {"a procedure inside a deferred transaction takes the lock in its savepoint",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             auto tx = c.transaction(TransactionMode::Deferred);
             c.callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"E1", "x"});
             c.callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"E1", "y"});
             tx.commit();
         },
         {kBegin, "SAVE TRANSACTION lv1", kLock, "EXEC HEMODIALYSIS..sp_Hemo_UpdateLogRemarks ?, ?",
          "SAVE TRANSACTION lv1", "EXEC HEMODIALYSIS..sp_Hemo_UpdateLogRemarks ?, ?", kCommit}},
        {"a counter is drawn under the lock",
         [&](test::FakeOdbc& server) {
             db::Connection& c = server.conn();
             server.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
                 if (sql.startsWith(QStringLiteral("SELECT SlipNo")))
                     return db::OdbcLink::Result{db::Recordset({"SlipNo"}, {{41}}), 0};
                 return test::FakeOdbc::defaultAnswer(sql, args, read);
             });
             EXPECT_EQ(db::drawNextNumber(c, "BILLING..tbCounter", "SlipNo", "Code = ?", {"KS"}), 41);
         },
         {kBegin, kLock, "UPDATE BILLING..tbCounter SET SlipNo = COALESCE(SlipNo, 0) + 1 WHERE Code = ?",
          "SELECT SlipNo FROM BILLING..tbCounter WHERE Code = ?", kCommit}},
    };
    for (const auto& c : cases) {
        test::FakeOdbc server;
        server.clear();
        c.run(server);
        EXPECT_EQ(joined(server.texts()), joined(c.sent)) << c.what;
        EXPECT_EQ(server.conn().transactionDepth(), 0) << c.what;
    }
}

TEST(OdbcConnection, ARefusedLockEndsItsLevelWithAClearError)
{
    const struct {
        int code;
        const char* reason;
    } codes[] = {{-1, "database is locked"}, {-3, "deadlock"}, {-999, "refused the write lock (code -999)"}};
    for (const auto& code : codes) {
        test::FakeOdbc server;
        server.answer([&](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
            if (sql == kLock)
                return db::OdbcLink::Result{db::Recordset({"LockResult"}, {{code.code}}), 0};
            return test::FakeOdbc::defaultAnswer(sql, args, read);
        });
        server.clear();
        try {
            auto tx = server.conn().transaction();
            ADD_FAILURE() << "the transaction began";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Could not take the write lock.")));
            EXPECT_TRUE(e.userMessage().contains(QString::fromLatin1(code.reason))) << e.userMessage().toStdString();
        }
        EXPECT_EQ(joined(server.texts()), joined({kBegin, kLock, kRollback})) << code.code;
        EXPECT_EQ(server.conn().transactionDepth(), 0);

        // Inside a Deferred transaction only the savepoint goes; the outer level stays usable.
        server.clear();
        auto outer = server.conn().transaction(TransactionMode::Deferred);
        EXPECT_THROW(server.conn().callProcedure("HEMODIALYSIS", "spX", {}), db::Error);
        EXPECT_EQ(server.conn().transactionDepth(), 1);
        outer.commit();
        EXPECT_EQ(joined(server.texts()),
                  joined({kBegin, "SAVE TRANSACTION lv1", kLock, "ROLLBACK TRANSACTION lv1", kCommit}));
    }
}

TEST(OdbcConnection, AFailedCallRollsBackItsOwnSavepointOnly)
{
    test::FakeOdbc server;
    server.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql.startsWith(QStringLiteral("EXEC HEMODIALYSIS..spFails")))
            throw db::Error(QStringLiteral("call HEMODIALYSIS..spFails"), sql, QStringLiteral("Invalid column"));
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    server.clear();
    auto tx = server.conn().transaction();
    server.conn().execute(QStringLiteral("UPDATE tbX SET n = 1"));
    EXPECT_THROW(server.conn().callProcedure("HEMODIALYSIS", "spFails", {1}), db::Error);
    tx.commit();
    EXPECT_EQ(joined(server.texts()), joined({kBegin, kLock, "UPDATE tbX SET n = 1", "SAVE TRANSACTION lv1",
                                              "EXEC HEMODIALYSIS..spFails ?", "ROLLBACK TRANSACTION lv1", kCommit}));

    // A name that is not an identifier is refused before anything is sent.
    server.clear();
    EXPECT_THROW(server.conn().callProcedure("HEMODIALYSIS", "spX; DROP TABLE tbX", {}), db::Error);
    EXPECT_TRUE(server.texts().isEmpty()) << joined(server.texts()).toStdString();
}

TEST(OdbcConnection, UnqualifiedTablesMeanHemodialysisFromTheStart)
{
    // The connection string names another database: HEMODIALYSIS is made current anyway.
    test::FakeOdbc server(QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=h;DATABASE=PATIENT_DATA"));
    EXPECT_EQ(server.texts(), (QStringList{"USE HEMODIALYSIS", "SET LOCK_TIMEOUT 120000"}));
    EXPECT_EQ(server.conn().defaultDatabase(), QStringLiteral("HEMODIALYSIS"));

    server.clear();
    server.conn().setDefaultDatabase(QStringLiteral("HEMODIALYSIS"));
    EXPECT_EQ(server.texts(), QStringList{"USE HEMODIALYSIS"});

    server.clear();
    EXPECT_THROW(server.conn().setDefaultDatabase(QStringLiteral("HEMODIALYSIS; DROP TABLE x")), db::Error);
    EXPECT_THROW(server.conn().setDefaultDatabase(QString()), db::Error);
    EXPECT_TRUE(server.texts().isEmpty());
    EXPECT_EQ(server.conn().defaultDatabase(), QStringLiteral("HEMODIALYSIS"));

    // The embedded backend keeps unqualified tables in HEMODIALYSIS and says so.
    test::TestDatabase embedded;
    EXPECT_NO_THROW(embedded.conn().setDefaultDatabase(QStringLiteral("HemoDialysis")));
    EXPECT_THROW(embedded.conn().setDefaultDatabase(QStringLiteral("BILLING")), db::Error);
}

TEST(OdbcConnection, AServerThatCannotBeReachedFailsAtOnceNamingIt)
{
    // No such driver here (unixODBC reports it at once); where one is installed, nothing
    // listens on this port and the login fails within its timeout.
    const QString cs = QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=127.0.0.1,1;UID=sa;"
                                      "PWD=hunter2xyz;Encrypt=no");
    try {
        db::OdbcConnection c(cs);
        ADD_FAILURE() << "connected";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.userMessage().startsWith(QStringLiteral("Could not connect to the server 127.0.0.1,1.\n\n")))
            << e.userMessage().toStdString();
        EXPECT_FALSE(e.driverText().isEmpty());
        EXPECT_FALSE(e.userMessage().contains(QStringLiteral("hunter2xyz")));
    }
}

} // namespace
