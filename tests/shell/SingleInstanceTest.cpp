#include "shell/SingleInstance.h"
#include "core/AppContext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, OneCopyPerDataFolder)
{
    QTemporaryDir a, b;
    ASSERT_TRUE(a.isValid() && b.isValid());

    auto first = std::make_unique<shell::SingleInstance>(a.path());
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "asking again keeps the claim";

    shell::SingleInstance second(a.path());
    EXPECT_FALSE(second.acquire());
    shell::SingleInstance sameFolderOtherSpelling(a.path() + QStringLiteral("/./"));
    EXPECT_FALSE(sameFolderOtherSpelling.acquire());

    shell::SingleInstance other(b.path());
    EXPECT_TRUE(other.acquire()) << "another data folder is not affected";

    first.reset();
    EXPECT_TRUE(second.acquire()) << "the claim ends with the first copy";
}

TEST(SingleInstance, SameFolderBeforeAndAfterItExistsAndThroughALink)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QFile::link(root.path(), QDir(root.path()).filePath(QStringLiteral("link"))));

    shell::SingleInstance first(folder);
    ASSERT_TRUE(first.acquire()) << "a folder that does not exist yet";
    ASSERT_TRUE(QDir().mkpath(folder));
    shell::SingleInstance again(folder);
    EXPECT_FALSE(again.acquire());
    shell::SingleInstance viaLink(QDir(root.path()).filePath(QStringLiteral("link/data")));
    EXPECT_FALSE(viaLink.acquire());
}

} // namespace

namespace {

void writeLockFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(SingleInstance, AnEmptyTornOrStaleLockFileNeverBlocksAStart)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    qint64 gone = 0; // a process number whose process has ended
    {
        QProcess p;
        p.start(QStringLiteral("true"), {});
        ASSERT_TRUE(p.waitForStarted());
        gone = p.processId();
        p.waitForFinished();
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"torn", QByteArray("1")}, // the first digit of a process number, a live process's at that
        {"garbage", QByteArray("\xff\xfe\x00 not a lock\n", 16)},
        {"stale", QByteArray::number(gone) + "\nhemodialysis\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shell::SingleInstance instance(data.path());
        writeLockFile(instance.lockFile(), c.bytes);
        EXPECT_TRUE(instance.acquire());
        shell::SingleInstance second(data.path());
        EXPECT_FALSE(second.acquire()) << "the claim holds once taken";
    }
}

TEST(SingleInstance, ALockHeldByALiveProcessBlocksUntilItEnds)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    shell::SingleInstance mine(data.path());
    QProcess holder; // another program holding the same advisory lock
    // -o: the lock stays with flock itself, not with the command it runs.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-o"), mine.lockFile(),
                                           QStringLiteral("-c"), QStringLiteral("echo held; sleep 10")});
    if (!holder.waitForStarted())
        GTEST_SKIP() << "flock(1) is not installed";
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    EXPECT_FALSE(mine.acquire());

    holder.kill(); // a crashed copy: its file stays behind
    holder.waitForFinished();
    EXPECT_TRUE(QFile::exists(mine.lockFile()));
    EXPECT_TRUE(mine.acquire());
}

TEST(SingleInstance, AServerRunIsKeyedByServerDatabaseAndUserNeverThePassword)
{
    core::LocalSettings run;
    run.serverConnection = QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server};SERVER=127.0.0.1;DATABASE=Hosp;"
                                          "UID=kelvor;PWD={hunter2;x}};TrustServerCertificate=yes");
    // The data folder of a server run is empty: the key is made at once, and so is an
    // empty folder's.
    const QString key = shell::SingleInstance::keyOf(run);
    EXPECT_FALSE(shell::SingleInstance::keyOf(core::LocalSettings()).isEmpty());
    EXPECT_TRUE(key.contains(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(key.contains(QStringLiteral("hosp")));
    EXPECT_TRUE(key.contains(QStringLiteral("kelvor")));
    EXPECT_FALSE(key.contains(QStringLiteral("hunter2"))) << key.toStdString();

    const auto sameKey = [&](const QString& connection) {
        core::LocalSettings other;
        other.serverConnection = connection;
        return shell::SingleInstance::keyOf(other) == key;
    };
    EXPECT_TRUE(sameKey(QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server=127.0.0.1;Database=HOSP;"
                                       "Uid=KELVOR;Pwd=other")))
        << "another password, letter case or spelling of the keys";
    EXPECT_FALSE(sameKey(QStringLiteral("SERVER=10.0.0.9;DATABASE=Hosp;UID=kelvor")));
    EXPECT_FALSE(sameKey(QStringLiteral("SERVER=127.0.0.1;DATABASE=Test;UID=kelvor")));
    EXPECT_FALSE(sameKey(QStringLiteral("SERVER=127.0.0.1;DATABASE=Hosp;UID=nurse")));

    shell::SingleInstance first(run);
    EXPECT_FALSE(first.lockFile().contains(QStringLiteral("hunter2")));
    ASSERT_TRUE(first.acquire());
    shell::SingleInstance second(run);
    EXPECT_FALSE(second.acquire());
    core::LocalSettings folderRun; // the same user on an embedded folder is another copy
    folderRun.dataFolder = QDir::tempPath();
    shell::SingleInstance embedded(folderRun);
    EXPECT_TRUE(embedded.acquire());
}

} // namespace
