#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using app::parseCommandLine;

// Readable failures.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QStringList split(const char* line)
{
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

// An INI file in a temporary folder.
class IniFile {
public:
    explicit IniFile(const QByteArray& text)
    {
        path_ = dir_.filePath(QStringLiteral("hemodialysis.ini"));
        QFile f(path_);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    }
    const QSettings* get() const { return settings_.get(); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace

TEST(CommandLine, DefaultsWithoutArgumentsOrFile)
{
    const auto r = parseCommandLine({}, nullptr);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.settings.dataFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    EXPECT_FALSE(r.settings.dataFolder.isEmpty());
    EXPECT_TRUE(r.settings.serverConnection.isEmpty());
    EXPECT_EQ(r.settings.programFolder, QCoreApplication::applicationDirPath());
    EXPECT_EQ(r.settings.scramblerKey, QStringLiteral("KIDNEYSERVICE"));
    EXPECT_EQ(r.settings.scramblerStart, 0x5C);
    EXPECT_EQ(r.settings.scramblerModulus, 256);
    EXPECT_FALSE(r.flags.demo || r.flags.init || r.flags.help || r.flags.version);
}

TEST(CommandLine, AcceptedCommandLines)
{
    struct Case {
        QStringList args;
        QString data;   // expected data folder ("" = none)
        QString server; // expected connection string
        bool demo, init, help, version;
    };
    const QString cwd = QDir::currentPath();
    const QString odbc = QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server=db,1433;Database=HEMODIALYSIS");
    const Case cases[] = {
        {split("--data /srv/hd"), "/srv/hd", "", false, false, false, false},
        {split("--data=/srv/hd/../other/"), "/srv/other", "", false, false, false, false},
        {split("--data relative/dir"), cwd + "/relative/dir", "", false, false, false, false},
        {split("--data /a --data /b"), "/b", "", false, false, false, false},
        {split("--demo --init --data /srv/hd"), "/srv/hd", "", true, true, false, false},
        {split("--init"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), "", false, true, false,
         false},
        {{"--server", odbc}, "", odbc, false, false, false, false},
        {{"--server=" + odbc}, "", odbc, false, false, false, false},
        {{"--data", "/folder with blanks"}, "/folder with blanks", "", false, false, false, false},
        {split("--help"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), "", false, false, true,
         false},
        {split("-h"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), "", false, false, true, false},
        {split("--version"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), "", false, false, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto r = parseCommandLine(c.args, nullptr);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.settings.dataFolder, c.data);
        EXPECT_EQ(r.settings.serverConnection, c.server);
        EXPECT_EQ(r.flags.demo, c.demo);
        EXPECT_EQ(r.flags.init, c.init);
        EXPECT_EQ(r.flags.help, c.help);
        EXPECT_EQ(r.flags.version, c.version);
    }
}

TEST(CommandLine, RefusedCommandLines)
{
    struct Case {
        QStringList args;
        const char* error; // a fragment of the message
    };
    const Case cases[] = {
        {split("--bogus"), "unknown option '--bogus'"},
        {split("--bogus=secret"), "unknown option '--bogus'"},
        {split("-x"), "unknown option '-x'"},
        {split("--"), "unknown option '--'"},
        {split("stray"), "unexpected argument 'stray'"},
        {split("--data"), "missing value after '--data'"},
        {split("--data --demo"), "missing value after '--data'"},
        {split("--server"), "missing value after '--server'"},
        {split("--data="), "empty value for '--data'"},
        {{"--data", "  "}, "empty value for '--data'"},
        {split("--demo=yes"), "'--demo' does not take a value"},
        {split("--help=1"), "'--help' does not take a value"},
        {split("--server DSN=hosp --demo"), "'--demo'"},
        {split("--server DSN=hosp --data /srv/hd"), "cannot be used together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto r = parseCommandLine(c.args, nullptr);
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << r.error.toStdString();
    }
    // A connection string may carry a password: it is never echoed.
    const auto r = parseCommandLine({"--demo", "--server", "DSN=hosp;PWD=hunter2"}, nullptr);
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.error.contains(QStringLiteral("hunter2")));

    // --init on a server creates the program's own tables there.
    const auto init = parseCommandLine(split("--server DSN=hosp --init"), nullptr);
    ASSERT_TRUE(init.ok()) << init.error.toStdString();
    EXPECT_TRUE(init.flags.init);
    EXPECT_EQ(init.settings.serverConnection, QStringLiteral("DSN=hosp"));
}

TEST(CommandLine, SettingsFileValuesAndCommandLineOverride)
{
    const IniFile ini("data=/srv/hemo\n"
                      "demo=true\n"
                      "[scrambler]\n"
                      "key=ABCDEFGHIJKLM\n"
                      "start=0x20\n"
                      "modulus=200\n");

    auto r = parseCommandLine({}, ini.get());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.settings.dataFolder, QStringLiteral("/srv/hemo"));
    EXPECT_TRUE(r.flags.demo);
    EXPECT_EQ(r.settings.scramblerKey, QStringLiteral("ABCDEFGHIJKLM"));
    EXPECT_EQ(r.settings.scramblerStart, 32);
    EXPECT_EQ(r.settings.scramblerModulus, 200);

    r = parseCommandLine(split("--data /elsewhere"), ini.get());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.settings.dataFolder, QStringLiteral("/elsewhere"));
    EXPECT_EQ(r.settings.scramblerStart, 32); // the file still supplies the rest

    r = parseCommandLine(split("--server DSN=hosp"), ini.get());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.settings.serverConnection, QStringLiteral("DSN=hosp"));
    EXPECT_TRUE(r.settings.dataFolder.isEmpty());
    EXPECT_FALSE(r.flags.demo); // demo data belong to the embedded folder only

    const IniFile relative("data=hdata\ndemo=no\n");
    r = parseCommandLine({}, relative.get());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.settings.dataFolder, relative.folder() + QStringLiteral("/hdata")); // beside the file
    EXPECT_FALSE(r.flags.demo);
    EXPECT_TRUE(parseCommandLine(split("--demo"), relative.get()).flags.demo);
}

TEST(CommandLine, ServerInSettingsFile)
{
    // In an INI file a ';' starts a comment, so a connection string stands in quotes.
    const IniFile ini("server=\"Driver={ODBC Driver 18 for SQL Server};Server=db,1433;Database=HEMODIALYSIS\"\n"
                      "data=/srv/hemo\n");
    auto r = parseCommandLine({}, ini.get());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.settings.serverConnection,
              QStringLiteral("Driver={ODBC Driver 18 for SQL Server};Server=db,1433;Database=HEMODIALYSIS"));
    EXPECT_TRUE(r.settings.dataFolder.isEmpty());

    const IniFile listed("server=DSN=hosp,extra\n"); // an unquoted comma still gives one text
    EXPECT_EQ(parseCommandLine({}, listed.get()).settings.serverConnection, QStringLiteral("DSN=hosp,extra"));

    r = parseCommandLine(split("--init"), ini.get()); // the program's tables on the file's server
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_TRUE(r.flags.init);
    EXPECT_FALSE(r.settings.serverConnection.isEmpty());

    r = parseCommandLine(split("--data /local --init"), ini.get()); // the command line chooses the folder
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.settings.dataFolder, QStringLiteral("/local"));
    EXPECT_TRUE(r.settings.serverConnection.isEmpty());
}

TEST(CommandLine, BadSettingsFileValuesAreRefusedWithoutShowingThem)
{
    struct Case {
        const char* ini;
        const char* error;
        const char* secret; // must not appear in the message (nullptr: nothing to check)
    };
    const Case cases[] = {
        {"[scrambler]\nstart=15\n", "start", "15"},
        {"[scrambler]\nstart=256\n", "start", "256"},
        {"[scrambler]\nstart=0x100\n", "start", "0x100"},
        {"[scrambler]\nstart=ninety\n", "start", "ninety"},
        {"[scrambler]\nstart=\n", "start", nullptr},
        {"[scrambler]\nmodulus=1\n", "modulus", nullptr},
        {"[scrambler]\nmodulus=257\n", "modulus", "257"},
        {"[scrambler]\nmodulus=-256\n", "modulus", "-256"},
        {"[scrambler]\nkey=KIDNEY5ERVICE\n", "key", "KIDNEY5ERVICE"},
        {"[scrambler]\nkey=\n", "key", nullptr},
        {"[scrambler]\nkey=KIDNEY SERVICE\n", "key", "KIDNEY SERVICE"},
        {"[scrambler]\nkey=\xc3\x91INO\n", "key", "INO"},
        {"demo=maybe\n", "demo", "maybe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        const IniFile ini(c.ini);
        const auto r = parseCommandLine({}, ini.get());
        ASSERT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("hemodialysis.ini"))) << r.error.toStdString();
        const QString afterPath = r.error.mid(r.error.indexOf(QStringLiteral(".ini")) + 4);
        if (c.secret) {
            EXPECT_FALSE(afterPath.contains(QString::fromUtf8(c.secret))) << r.error.toStdString();
        }
    }

    // The limits themselves are accepted.
    const IniFile limits("[scrambler]\nstart=16\nmodulus=2\nkey=k\n");
    auto r = parseCommandLine({}, limits.get());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.settings.scramblerStart, 16);
    EXPECT_EQ(r.settings.scramblerModulus, 2);
    const IniFile upper("[scrambler]\nstart=255\nmodulus=256\n");
    r = parseCommandLine({}, upper.get());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.settings.scramblerStart, 255);
    EXPECT_EQ(r.settings.scramblerKey, QStringLiteral("KIDNEYSERVICE"));
}

TEST(CommandLine, SettingsFileLocation)
{
    qunsetenv("HEMODIALYSIS_CONFIG");
    EXPECT_EQ(app::settingsFilePath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                                           QStringLiteral("/hemodialysis.ini"));

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.ini"));
    qputenv("HEMODIALYSIS_CONFIG", missing.toLocal8Bit());
    EXPECT_EQ(app::settingsFilePath(), missing);
    QString error;
    EXPECT_EQ(app::openSettingsFile(&error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("does not exist"))) << error.toStdString();

    const QString named = dir.filePath(QStringLiteral("named.ini"));
    QFile f(named);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("data=/from/named\n");
    f.close();
    qputenv("HEMODIALYSIS_CONFIG", named.toLocal8Bit());
    error.clear();
    const auto ini = app::openSettingsFile(&error);
    ASSERT_NE(ini, nullptr) << error.toStdString();
    EXPECT_EQ(parseCommandLine({}, ini.get()).settings.dataFolder, QStringLiteral("/from/named"));
    qunsetenv("HEMODIALYSIS_CONFIG");
}

// What QSettings would pass over in silence stops the start, as a bad
// command line does, and names the line without echoing its value.
TEST(CommandLine, MalformedSettingsFilesAreRefused)
{
    struct Case {
        QByteArray text;
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        {"data=\n", "empty value for 'data'"},
        {"data=  \n", "empty value for 'data'"},
        {"server=\n", "empty value for 'server'"},
        {"Data=/from/file\n", "line 1: unknown setting 'Data' (setting names are lower case: write 'data')"},
        {"[scrambler]\nKEY=ABC\n",
         "line 2: unknown setting 'scrambler/KEY' (setting names are lower case: write 'key')"},
        {"[Scrambler]\nkey=ABC\n", "line 1: unknown section [Scrambler]"},
        {"[colours]\nback=blue\n", "line 1: unknown section [colours]"},
        {"data=/x\ncolour=blue\n", "line 2: unknown setting 'colour'"},
        {"[scrambler]\ndata=/x\n", "line 2: unknown setting 'scrambler/data'"},
        {"this is not a setting\n", "line 1 is not a setting"},
        {"data=/x\nhunter2\n", "line 2 is not a setting"},
        {"server DSN=hosp;PWD=hunter2\n", "line 1: unknown setting 'server DSN'"},
        {"=x\n", "line 1 is not a setting"},
        {"[scrambler\n", "line 1 is not a setting"},
        {QByteArray("d\0a\0t\0a\0=\0", 10), "is not a text file"},
        {"\xff\xfe"
         "d\0",
         "is not a text file"},
        {"data=/caf\xe9\n", "is not a text file"},
        // QSettings would cut the value at a ';' outside quotes, run an open quote on into
        // the lines after it, and let a second line of a setting win.
        {"server=DRIVER={ODBC Driver 18};SERVER=dbhost;PWD=hunter2\n",
         "line 1: ';' outside double quotes after 'server=': put a value that holds ';' in double quotes "
         "(server=\"...\"), and a comment on a line of its own"},
        {"data=/srv/hemo ; the ward's folder\n", "line 1: ';' outside double quotes after 'data='"},
        {"server=\"DSN=hosp\" ; PWD=hunter2\n", "line 1: ';' outside double quotes after 'server='"},
        {"[scrambler]\nkey=ABC\\;DEF\n", "line 2: ';' outside double quotes after 'key='"},
        {"server=DSN=hosp;\\\n  PWD=hunter2\n", "line 1: ';' outside double quotes"},
        {"server=DSN=hosp\\\n;PWD=hunter2\n", "line 2: ';' outside double quotes"},
        {"data=\"unterminated\n", "line 1: the double quote after 'data=' is not closed on its line: write "
                                  "data=\"...\" with both quotes on the line"},
        {"data=\"/srv/hemo\ndemo=true\"\n", "line 1: the double quote after 'data=' is not closed"},
        {"server=DSN=a,\"hunter2\\\"\n", "line 1: the double quote after 'server=' is not closed"},
        {"demo=no\nserver=\"DSN=hosp;\\\nPWD=hunter2\n", "line 2: the double quote after 'server=' is not closed"},
        {"demo=no\nserver=\"DSN=hosp;PWD=hunter2\\", "line 2: the double quote after 'server=' is not closed"},
        {"data=/a\ndata=/b\n", "line 2: 'data' is set again (first on line 1): keep one of the two lines"},
        {"data=/a\n[General]\ndata=/b\n", "line 3: 'data' is set again (first on line 1)"},
        {"[scrambler]\nkey=ABC\n[scrambler]\nkey=DEF\n", "line 4: 'scrambler/key' is set again (first on line 2)"},
        // Accepted: comments, blank lines, a byte-order mark, CRLF, [General], continued values,
        // ';' in quotes, a section opened again for other settings.
        {"; a comment\n# another\n\n", nullptr},
        {"\xef\xbb\xbf"
         "data=/x\r\n[General]\r\ndemo=true\r\n[scrambler]\r\nkey=ABC\r\n",
         nullptr},
        {"data=/srv/\\\nhemo\n", nullptr},
        {"server=\"DSN=hosp;\\\n  Trusted_Connection=yes\"\n", nullptr},
        {"server=\"DSN=hosp;PWD=\\\"x\\\"\"\r\n", nullptr},
        {"server=DSN=hosp,\"Trusted_Connection=yes;APP=hd\"\n", nullptr},
        {"[scrambler]\nkey=ABC\n[General]\ndata=/x\n[scrambler]\nstart=32\n", nullptr},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A file of its own for each case: QSettings caches what it read by path.
        const QString path = dir.filePath(QStringLiteral("case%1/hemodialysis.ini").arg(++n));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        qputenv("HEMODIALYSIS_CONFIG", path.toLocal8Bit());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        QString error;
        const auto ini = app::openSettingsFile(&error);
        if (error.isEmpty() && ini)
            error = parseCommandLine({}, ini.get()).error;
        if (!c.message) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
            continue;
        }
        EXPECT_TRUE(error.startsWith(QStringLiteral("settings file ") + QDir::toNativeSeparators(path)))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("hunter2"))) << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("blue"))) << error.toStdString();
    }
    qunsetenv("HEMODIALYSIS_CONFIG");
}
