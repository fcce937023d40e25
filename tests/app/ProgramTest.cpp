// Runs the built program as a user would, for the runs that need no window.
#include "shell/Startup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "db/DataFolder.h"
#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "shell/SingleInstance.h"
#include "support/ReadOnlyFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

#ifdef HD_PROGRAM
const QString kProgram = QStringLiteral(HD_PROGRAM);
#else
const QString kProgram;
#endif

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (kProgram.isEmpty() || !QFileInfo(kProgram).isExecutable())
            GTEST_SKIP() << "the program is not built";
        ASSERT_TRUE(home_.isValid());
    }

    // Runs with a private home, so no settings file of the user is read.
    Outcome run(const QStringList& args, const QString& config = QString())
    {
        QProcess p;
        start(p, args, config);
        Outcome r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the program did not finish";
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }

    QString path(const QString& name) const { return home_.filePath(name); }

    // Starts the program as run() does and leaves it running.
    void start(QProcess& p, const QStringList& args, const QString& config = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("HEMODIALYSIS_CONFIG"));
        if (!config.isEmpty())
            env.insert(QStringLiteral("HEMODIALYSIS_CONFIG"), config);
        p.setProcessEnvironment(env);
        p.start(kProgram, args);
    }

    QTemporaryDir home_;
};

// name -> (size, modification time)
QMap<QString, QPair<qint64, QDateTime>> databaseFiles(const QString& folder)
{
    QMap<QString, QPair<qint64, QDateTime>> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files))
        files.insert(f.fileName(), {f.size(), f.lastModified()});
    return files;
}

} // namespace

TEST_F(Program, InitCreatesTheDemoFolderOnceAndThenChangesNothing)
{
    const QString data = path(QStringLiteral("data"));
    const Outcome first = run({"--data", data, "--demo", "--init"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_FALSE(first.out.trimmed().isEmpty());
    EXPECT_FALSE(first.out.contains(QStringLiteral("up to date"))) << first.out.toStdString();
    const auto before = databaseFiles(data);
    EXPECT_EQ(before.size(), 12) << QStringList(before.keys()).join(u' ').toStdString();

    const Outcome second = run({"--data", data, "--demo", "--init"});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out.trimmed(),
              QStringLiteral("The databases in %1 are up to date.").arg(QDir::toNativeSeparators(data)));
    EXPECT_EQ(databaseFiles(data), before);
}

TEST_F(Program, InitOnAServerThatCannotBeReachedExitsWithOneAndNamesIt)
{
    const Outcome r = run({"--init", "--server", "DSN=hd-no-such-source;PWD=hunter2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("hd-no-such-source"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("hunter2")));
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(Program, BadArgumentsExitWithTwoAndAMessage)
{
    struct Case {
        QStringList args;
        QByteArray config; // settings file text; empty for none
        const char* message;
    };
    const Case cases[] = {
        {{"--bogus"}, "", "unknown option '--bogus'"},
        {{"--data"}, "", "missing value after '--data'"},
        {{"--demo", "--server", "DSN=hosp;PWD=hunter2"}, "", "'--demo'"},
        {{"--init"}, "[scrambler]\nstart=300\n", "scrambler start"},
        {{}, "data=\n", "empty value for 'data'"},
        {{}, "Data=/x\n", "unknown setting 'Data'"},
        {{}, "data=/x\nhunter2\n", "line 2 is not a setting"},
        {{},
         "\xff\xfe"
         "d",
         "is not a text file"},
        {{"--init"}, "server=DRIVER={ODBC Driver 18};SERVER=dbhost;PWD=hunter2\n", "line 1: ';' outside double quotes"},
        {{"--init"}, "data=\"unterminated\n", "line 1: the double quote after 'data=' is not closed"},
        {{"--init"}, "data=first\ndemo=true\ndata=second\n", "line 3: 'data' is set again (first on line 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        QString config;
        if (!c.config.isEmpty()) {
            config = path(QStringLiteral("bad.ini"));
            QFile f(config);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.config);
        }
        const Outcome r = run(c.args, config);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("hunter2")));
        EXPECT_FALSE(r.err.contains(QStringLiteral("300")));
        EXPECT_TRUE(r.out.isEmpty());
    }

    for (const char* folder : {"unterminated", "first", "second"}) // nothing was opened
        EXPECT_FALSE(QFileInfo::exists(path(QString::fromLatin1(folder)))) << folder;

    const Outcome missing = run({"--init"}, path(QStringLiteral("no-such.ini")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("does not exist"))) << missing.err.toStdString();
}

TEST_F(Program, HelpAndVersion)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: hemodialysis"))) << help.out.toStdString();
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The version the caption shows.
    const QString caption = shell::Startup::versionCaption();
    const QString shown = caption.mid(caption.lastIndexOf(u' ') + 1);
    EXPECT_EQ(version.out, QStringLiteral("hemodialysis %1\n").arg(shown));
}

TEST_F(Program, InitOnAFolderThatCannotBeMadeFailsWithOne)
{
    const QString file = path(QStringLiteral("plain-file"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a folder");
    f.close();
    const Outcome r = run({"--data", file + QStringLiteral("/data"), "--init"});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_FALSE(r.err.trimmed().isEmpty());
}

TEST_F(Program, AFirstDemoStartStoppedAtAnyMomentIsCompletedByTheNextDemoStart)
{
    // The first start is killed at moments from before the folder exists to the log-in
    // dialog; the next start (as the shell prepares the folder) then finds it whole.
    int n = 0;
    for (int afterMs : {30, 60, 90, 120, 150, 180, 220, 300, 2500}) {
        SCOPED_TRACE(afterMs);
        const QString data = path(QStringLiteral("killed%1").arg(n++));
        QProcess first;
        start(first, {"--data", data, "--demo"});
        ASSERT_TRUE(first.waitForStarted());
        QThread::msleep(afterMs);
        first.kill();
        first.waitForFinished();

        shell::SingleInstance next(data);
        EXPECT_TRUE(next.acquire()) << "the killed copy's lock file does not block";
        db::Schema::Report report;
        ASSERT_NO_THROW(report = db::Schema::prepare(data, true));
        EXPECT_TRUE(db::datafolder::holdsEmployees(data)) << report.actions.join(u'\n').toStdString();
        db::EmbeddedConnection c(data);
        EXPECT_EQ(c.query("SELECT COUNT(*) FROM main._demo").at(0, 0), QDir(":/database/demo").entryList().size());
        EXPECT_EQ(c.query("SELECT COUNT(*) FROM PASSWORD..tbpasswordmaster WHERE EmployeeID = ?", {"DEMO"}).at(0, 0),
                  1);
        EXPECT_EQ(databaseFiles(data).size(), 12);
    }
}

TEST_F(Program, InitRefusesADamagedFileOrAReadOnlyFolderNamingIt)
{
    const QString data = path(QStringLiteral("data"));
    ASSERT_EQ(run({"--data", data, "--init"}).exitCode, 0);
    const QString garbage = QDir(data).filePath(QStringLiteral("HEMODIALYSIS.sqlite"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'g'));
    }
    QFile::remove(QDir(data).filePath(QStringLiteral("BILLING.sqlite")));
    const auto before = databaseFiles(data);
    const Outcome damaged = run({"--data", data, "--init"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.contains(QDir::toNativeSeparators(garbage))) << damaged.err.toStdString();
    EXPECT_EQ(databaseFiles(data), before) << "nothing created beside the damaged file";

    const QString sound = path(QStringLiteral("sound"));
    ASSERT_EQ(run({"--data", sound, "--init"}).exitCode, 0);
    test::ReadOnlyFolder readOnly(sound);
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.why().toStdString();
    const Outcome locked = run({"--data", sound, "--init"});
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_TRUE(
        locked.err.contains(QStringLiteral("The data folder %1 is read-only").arg(QDir::toNativeSeparators(sound))))
        << locked.err.toStdString();
}

// A crash writes no core (it would hold cached database pages) unless HEMODIALYSIS_ALLOW_CORE
// asks for one; the limit the program was given is then left as it is.
TEST_F(Program, ACoreDumpIsWrittenOnlyWhenAskedFor)
{
    rlimit given{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &given), 0);
    if (given.rlim_max == 0)
        GTEST_SKIP() << "no core can be allowed here";
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        const QString data = path(allow ? QStringLiteral("allowed") : QStringLiteral("limited"));
        QProcess p;
        p.setChildProcessModifier([] { // the child starts with cores allowed, as a shell's ulimit -c would
            rlimit open{};
            getrlimit(RLIMIT_CORE, &open);
            open.rlim_cur = open.rlim_max;
            setrlimit(RLIMIT_CORE, &open);
        });
        if (allow)
            qputenv("HEMODIALYSIS_ALLOW_CORE", "1");
        start(p, {"--data", data, "--demo"});
        qunsetenv("HEMODIALYSIS_ALLOW_CORE");
        ASSERT_TRUE(p.waitForStarted());
        // The limit is set before anything else: once the shell has made the folder it is in place.
        const QString made = QDir(data).filePath(QStringLiteral("HEMODIALYSIS.sqlite"));
        for (int i = 0; i < 600 && !QFileInfo::exists(made) && p.state() == QProcess::Running; ++i)
            QThread::msleep(50);
        QFile limits(QStringLiteral("/proc/%1/limits").arg(p.processId()));
        ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
        QString soft;
        for (const QByteArray& line : limits.readAll().split('\n'))
            if (line.startsWith("Max core file size"))
                soft = QString::fromLatin1(line.mid(26).simplified().split(' ').value(0));
        p.kill();
        p.waitForFinished();
        EXPECT_EQ(soft == QStringLiteral("0"), !allow) << soft.toStdString();
    }
}
