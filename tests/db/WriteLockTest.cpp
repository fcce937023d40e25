// The folder's write lock: served in arrival order across connections and processes, a
// moving queue never times out, readers stay out of it.
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "db/Schema.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class WriteLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(procs.isValid());
        db::Schema::initialise(dir.path(), false);
        conn = open();
        conn->execute("CREATE TABLE tbT(id INTEGER PRIMARY KEY, v TEXT)");
        conn->execute("CREATE TABLE STATION..tbCounter(name TEXT PRIMARY KEY, lastNo INTEGER)");
        conn->execute("INSERT INTO STATION..tbCounter(name, lastNo) VALUES ('slip', 0)");
    }

    std::unique_ptr<db::EmbeddedConnection> open(int busyTimeoutMs = -1) const
    {
        auto c = std::make_unique<db::EmbeddedConnection>(dir.path());
        c->addProcedureFolder(procs.path());
        if (busyTimeoutMs >= 0)
            sqlite3_busy_timeout(c->handle(), busyTimeoutMs);
        return c;
    }
    static qint64 draw(db::Connection& c)
    {
        return db::drawNextNumber(c, "STATION..tbCounter", "lastNo", "name = ?", {"slip"});
    }
    // Draws a number inside a transaction held for `holdMs`.
    static qint64 drawHolding(db::Connection& c, int holdMs)
    {
        auto tx = c.transaction();
        const qint64 n = draw(c);
        QThread::msleep(holdMs);
        tx.commit();
        return n;
    }
    qint64 lastNo() { return conn->query("SELECT lastNo FROM STATION..tbCounter").at(0, 0).toLongLong(); }

    QTemporaryDir dir;
    QTemporaryDir procs;
    std::unique_ptr<db::EmbeddedConnection> conn;
};

// Collects what threads report.
struct Results {
    std::mutex lock;
    QList<qint64> drawn;
    QStringList errors;
    void add(qint64 n)
    {
        std::lock_guard<std::mutex> g(lock);
        drawn.append(n);
    }
    void fail(const std::exception& e)
    {
        std::lock_guard<std::mutex> g(lock);
        errors.append(QString::fromUtf8(e.what()));
    }
};

TEST_F(WriteLockTest, WritersAreServedInTheOrderTheyAsked)
{
    // The first holds the lock while three more ask for it one after the other; each draws
    // a number once served, so the numbers give the order.
    auto holder = conn->transaction();
    draw(*conn);
    Results results;
    std::vector<std::thread> writers;
    std::vector<qint64> byArrival(3, 0);
    std::vector<std::unique_ptr<db::EmbeddedConnection>> connections;
    for (int k = 0; k < 3; ++k)
        connections.push_back(open());
    for (int k = 0; k < 3; ++k) {
        writers.emplace_back([&, k] {
            try {
                byArrival[k] = draw(*connections[k]);
            } catch (const std::exception& e) {
                results.fail(e);
            }
        });
        QThread::msleep(150); // asked before the next one
    }
    holder.commit();
    for (auto& t : writers)
        t.join();
    ASSERT_TRUE(results.errors.isEmpty()) << results.errors.join("\n").toStdString();
    EXPECT_EQ(byArrival, (std::vector<qint64>{2, 3, 4}));
}

TEST_F(WriteLockTest, AMovingQueueNeverTimesOutAStalledOneDoes)
{
    // Eight writers hold 300 ms each with a 1,000 ms timeout: the last waits about 2,100 ms, but
    // the writer in turn changes every 300 ms (the margin leaves room for a commit on a machine
    // busy with a whole parallel test run).
    Results results;
    std::vector<std::thread> writers;
    for (int k = 0; k < 8; ++k)
        writers.emplace_back([&] {
            try {
                auto c = open(1000);
                for (int i = 0; i < 2; ++i)
                    results.add(drawHolding(*c, 300));
            } catch (const std::exception& e) {
                results.fail(e);
            }
        });
    for (auto& t : writers)
        t.join();
    EXPECT_TRUE(results.errors.isEmpty()) << results.errors.join("\n").toStdString();
    EXPECT_EQ(QSet<qint64>(results.drawn.begin(), results.drawn.end()).size(), 16);

    // A holder that does not move: the waiter gives up after its timeout, saying plainly why.
    auto stuck = conn->transaction();
    auto waiter = open(200);
    QElapsedTimer waited;
    waited.start();
    try {
        draw(*waiter);
        ADD_FAILURE() << "drew while the lock was held";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.userMessage(), "Could not start a transaction.\n\nAnother workstation or copy of the program is "
                                   "saving and has not finished, so nothing was saved. Try again in a moment.");
    }
    EXPECT_GE(waited.elapsed(), 190);
    EXPECT_LT(waited.elapsed(), 2000);
    stuck.rollback();
    EXPECT_NO_THROW(draw(*waiter));
}

TEST_F(WriteLockTest, ProcessesDrawingAtOnceNeverShareANumberNorFail)
{
    constexpr int processes = 4;
    constexpr int draws = 40;
    conn.reset(); // no connection crosses the fork
    std::vector<pid_t> children;
    std::vector<int> pipes;
    for (int p = 0; p < processes; ++p) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            int status = 0;
            try {
                db::EmbeddedConnection c(dir.path());
                for (int i = 0; i < draws; ++i) {
                    const qint64 n = drawHolding(c, 1);
                    if (::write(fds[1], &n, sizeof n) != ssize_t(sizeof n))
                        status = 2;
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        ::close(fds[1]);
        children.push_back(pid);
        pipes.push_back(fds[0]);
    }
    QList<qint64> drawn;
    for (int p = 0; p < processes; ++p) {
        qint64 n;
        while (::read(pipes[p], &n, sizeof n) == ssize_t(sizeof n))
            drawn.append(n);
        ::close(pipes[p]);
        int status = -1;
        ::waitpid(children[p], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "process " << p << " failed";
    }
    EXPECT_EQ(drawn.size(), processes * draws);
    EXPECT_EQ(QSet<qint64>(drawn.begin(), drawn.end()).size(), processes * draws);

    // A process that dies holding the lock (and half a transaction) holds up nobody.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        db::EmbeddedConnection c(dir.path());
        auto tx = c.transaction();
        draw(c);
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    conn = open(0);
    EXPECT_EQ(draw(*conn), processes * draws + 1);
}

TEST_F(WriteLockTest, AnImmediateLevelInsideADeferredTransactionWaitsItsTurn)
{
    conn->execute("INSERT INTO tbT(id, v) VALUES (1, 'a')");
    const struct {
        const char* what;
        const char* holderWrites; // while this connection has read tbT
        bool waits;               // false: gives up at once, as waiting could never end
    } cases[] = {
        {"the writer in turn writes another file", "UPDATE STATION..tbCounter SET lastNo = lastNo + 1", true},
        {"the writer in turn writes what was read", "UPDATE tbT SET v = 'b'", false},
    };
    for (const auto& c : cases) {
        auto other = open();
        std::atomic<bool> holding = false;
        std::atomic<bool> release = false;
        QString otherError;
        std::thread holder([&] {
            try {
                auto tx = other->transaction();
                other->execute(c.holderWrites);
                holding = true;
                while (!release)
                    QThread::msleep(5);
                tx.commit();
            } catch (const std::exception& e) {
                otherError = QString::fromUtf8(e.what());
            }
        });
        while (!holding)
            QThread::msleep(5);
        std::thread releaser([&] {
            QThread::msleep(300);
            release = true;
        });
        QElapsedTimer waited;
        waited.start();
        bool wrote = false;
        try {
            auto outer = conn->transaction(db::TransactionMode::Deferred);
            conn->query("SELECT COUNT(*) FROM tbT");
            auto inner = conn->transaction(db::TransactionMode::Immediate);
            conn->execute("INSERT INTO tbT(id, v) VALUES (2, 'waited')");
            inner.commit();
            outer.commit();
            wrote = true;
        } catch (const db::Error& e) {
            EXPECT_FALSE(c.waits) << c.what << ": " << e.driverText().toStdString();
        }
        releaser.join();
        holder.join();
        EXPECT_EQ(wrote, c.waits) << c.what;
        EXPECT_TRUE(otherError.isEmpty()) << c.what << ": " << otherError.toStdString();
        if (c.waits) {
            EXPECT_GE(waited.elapsed(), 250) << c.what;
        }
        EXPECT_LT(waited.elapsed(), 5000) << c.what;
        conn->execute("DELETE FROM tbT WHERE id = 2");
    }
}

// Runs `probe` from inside a statement of this connection.
void registerProbe(sqlite3* db, std::function<int()>* probe)
{
    sqlite3_create_function_v2(
        db, "probe", 0, SQLITE_UTF8, probe,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            sqlite3_result_int(ctx, (*static_cast<std::function<int()>*>(sqlite3_user_data(ctx)))());
        },
        nullptr, nullptr, nullptr);
}

// A lock file removed or replaced while a connection has it open: the connection queues on
// the file the others use from then on, not on the one it still holds.
TEST_F(WriteLockTest, AConnectionQueuesOnALockFileMadeAnew)
{
    auto waiter = open(200);
    draw(*waiter); // the lock file is open now
    const QString lockFile = QDir(dir.path()).filePath("HEMODIALYSIS.writelock");
    for (const bool replaced : {false, true}) {
        ASSERT_TRUE(QFile::remove(lockFile));
        if (replaced) {
            QFile again(lockFile);
            ASSERT_TRUE(again.open(QIODevice::WriteOnly));
        }
        auto holder = open();
        auto held = holder->transaction(); // on the file made anew
        EXPECT_THROW(draw(*waiter), db::Error) << "replaced " << replaced;
        held.rollback();
        EXPECT_NO_THROW(draw(*waiter)) << "replaced " << replaced;
    }
}

TEST_F(WriteLockTest, AProcedureThatOnlyReadsLeavesTheLockToWriters)
{
    auto writer = open(0);
    std::function<int()> probe = [&] {
        try {
            draw(*writer);
            return 1;
        } catch (const db::Error&) {
            return 0;
        }
    };
    registerProbe(conn->handle(), &probe);
    const struct {
        const char* what;
        const char* script;
        int writerDrew;
    } cases[] = {
        {"reads", "SELECT COUNT(*) AS n FROM tbT;\nSELECT probe() AS drew FROM tbT LIMIT 1;", 1},
        {"writes", "INSERT INTO tbT(id, v) VALUES (:p1, 'x');\nSELECT probe() AS drew;", 0},
        {"writes after reading", "SELECT probe() AS drew;\nDELETE FROM tbT WHERE id = :p1;\nSELECT probe() AS drew;",
         0},
    };
    conn->execute("INSERT INTO tbT(id, v) VALUES (1, 'a')");
    for (const auto& c : cases) {
        QFile::remove(procs.path() + "/HEMODIALYSIS/spProbe.sql");
        QDir().mkpath(procs.path() + "/HEMODIALYSIS");
        QFile f(procs.path() + "/HEMODIALYSIS/spProbe.sql");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.script);
        f.close();
        const db::Recordset rs = conn->callProcedure("HEMODIALYSIS", "spProbe", {QVariant(7)});
        EXPECT_EQ(rs.at(0, "drew"), c.writerDrew) << c.what;
    }

    // The credential check reads only: a folder where only it ran has no lock file made.
    QFile::remove(dir.path() + "/HEMODIALYSIS.writelock");
    auto reader = open();
    reader->callProcedure("HEMODIALYSIS", "sp_Check_User_Department_Access", {"NOBODY", "x", "00"});
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/HEMODIALYSIS.writelock"));
}

TEST_F(WriteLockTest, ClosingAConnectionKeepsTheStatisticsItsQueriesAskedFor)
{
    conn->execute("CREATE TABLE STATION..tbSeen(a INTEGER, b INTEGER)");
    conn->execute("CREATE INDEX STATION..ix_tbSeen_a ON tbSeen (a)");
    conn->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                  "INSERT INTO STATION..tbSeen SELECT i % 50, i FROM n");
    conn = open();
    conn->query("SELECT COUNT(*) FROM STATION..tbSeen WHERE a = 5 AND b > 3");
    conn = open();
    EXPECT_EQ(conn->query("SELECT COUNT(*) FROM STATION..sqlite_stat1 WHERE tbl = 'tbSeen'").at(0, 0), 1);
}

} // namespace

namespace {

// Overwrites the start of the lock file in place, as a bad copy or a disk fault leaves it.
void overwriteLockFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray counts(quint64 lastTicket, quint64 inTurn)
{
    QByteArray b(16, '\0');
    std::memcpy(b.data(), &lastTicket, 8);
    std::memcpy(b.data() + 8, &inTurn, 8);
    return b;
}

QString writeFailure(db::Connection& c)
{
    try {
        c.execute("INSERT INTO tbT(v) VALUES ('after junk')");
    } catch (const db::Error& e) {
        return e.userMessage();
    }
    return {};
}

} // namespace

TEST_F(WriteLockTest, JunkInTheLockFileIsRepairedInPlaceOnlyWhileNoWriterHoldsATicket)
{
    const QString lock = QDir(dir.path()).filePath("HEMODIALYSIS.writelock");
    std::mt19937_64 random(50);
    QByteArray noise(4096, '\0');
    for (char& c : noise)
        c = char(random());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"last ticket beyond the range", counts(0xF3A1000000000001ull, 0)},
        {"in turn beyond the range", counts(5, 0x8000000000000000ull)},
        {"in turn past the last ticket", counts(5, 9)},
        {"a page of noise", noise},
    };
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(lock).constData(), &before), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        overwriteLockFile(lock, c.bytes);
        auto other = open();
        EXPECT_EQ(writeFailure(*other), "");
        EXPECT_EQ(writeFailure(*conn), ""); // the connection that mapped the file before goes on
        struct stat after;
        ASSERT_EQ(::stat(QFile::encodeName(lock).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the lock file was made anew";
    }

    // A writer holds a ticket: the counts are left alone and the lock file is named.
    auto held = conn->transaction();
    overwriteLockFile(lock, counts(0xF3A1000000000001ull, 0));
    auto other = open(0);
    const QString refused = writeFailure(*other);
    EXPECT_TRUE(refused.contains(QDir::toNativeSeparators(lock))) << refused.toStdString();
    EXPECT_TRUE(refused.contains("damaged")) << refused.toStdString();
    held.rollback();
    EXPECT_EQ(writeFailure(*other), "");
}

TEST_F(WriteLockTest, AFaultyLockFileIsNamedNotTheFolder)
{
    conn.reset(); // nothing keeps the lock file open
    const QString lock = QDir(dir.path()).filePath("HEMODIALYSIS.writelock");
    const QString named = QDir::toNativeSeparators(lock);
    ASSERT_TRUE(QFile::remove(lock));
    ASSERT_TRUE(QDir().mkdir(lock));
    QString message = writeFailure(*open());
    EXPECT_TRUE(message.contains("The lock file " + named + " is not a file")) << message.toStdString();
    EXPECT_TRUE(message.contains("Remove it")) << message.toStdString();
    EXPECT_FALSE(message.contains("data folder")) << message.toStdString();
    ASSERT_TRUE(QDir().rmdir(lock));

    {
        QFile f(lock);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    test::ReadOnlyFolder readOnly(lock);
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.why().toStdString();
    message = writeFailure(*open());
    EXPECT_TRUE(message.contains("The lock file " + named + " is read-only")) << message.toStdString();
    EXPECT_FALSE(message.contains("data folder")) << message.toStdString();
}

TEST_F(WriteLockTest, AWaiterMovesUpSoonAfterTheHolderIsKilled)
{
    conn.reset(); // no connection crosses the fork
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        db::EmbeddedConnection c(dir.path());
        auto tx = c.transaction();
        draw(c);
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        ::pause(); // killed holding the lock
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    conn = open();
    std::thread killer([pid] {
        QThread::msleep(300);
        ::kill(pid, SIGKILL);
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(draw(*conn), 1);
    EXPECT_GE(waited.elapsed(), 250);
    EXPECT_LT(waited.elapsed(), 1500) << "the waiter noticed the dead holder late";
    killer.join();
    ::waitpid(pid, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}
