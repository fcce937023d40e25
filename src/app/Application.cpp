#include "app/Application.h"

#include "app/CommandLine.h"
#include "charges/ChargePosting.h"
#include "core/AppContext.h"
#include "core/Money.h"
#include "core/Version.h"
#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "db/Schema.h"
#include "db/ServerSchema.h"
#include "db/ServerTables.h"
#include "shell/Shell.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <cstdio>
#include <exception>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace app {

namespace {

const QString& kTitle = ui::kProgramTitle;

void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// --init: creates or upgrades the folder and prints what was done.
int initialiseFolder(const core::LocalSettings& settings, bool demo)
{
    try {
        const db::Schema::Report report = db::Schema::initialise(settings.dataFolder, demo);
        if (report.actions.isEmpty())
            print(stdout, QStringLiteral("The databases in %1 are up to date.\n")
                              .arg(QDir::toNativeSeparators(settings.dataFolder)));
        for (const QString& line : report.actions)
            print(stdout, line + QLatin1Char('\n'));
        return 0;
    } catch (const db::Error& e) {
        print(stderr, QStringLiteral("hemodialysis: %1\n").arg(e.userMessage()));
    } catch (const std::exception& e) {
        print(stderr, QStringLiteral("hemodialysis: Could not prepare the data folder %1.\n\n%2\n")
                          .arg(QDir::toNativeSeparators(settings.dataFolder), QString::fromLocal8Bit(e.what())));
    }
    return 1;
}

// --init --server: creates the program's own tables on the server where they are missing, in
// one transaction, and prints what was done; then checks the hospital's tables the program
// uses (exit code 1 when any is missing, not visible or refusing).
int initialiseServerTables(db::Connection& c)
{
    try {
        for (const QString& line : db::servertables::apply(c))
            print(stdout, line + QLatin1Char('\n'));
        if (!charges::ChargeSlipCounterIsSet(c))
            print(stdout, charges::ChargeSlipCounterUnsetText() + QLatin1Char('\n'));
        const QStringList faults =
            db::serverschema::check(c, db::serverschema::expected(), db::serverschema::inserts());
        for (const QString& line : faults)
            print(stdout, line + QLatin1Char('\n'));
        if (!faults.isEmpty()) {
            print(stdout, QStringLiteral("%1 of the hospital's tables and columns that the program uses are missing, "
                                         "not visible to this login or refusing its rows: see README.md, \"Checking "
                                         "the hospital's tables\".\n")
                              .arg(faults.size()));
            return 1;
        }
        print(stdout, QStringLiteral("Every hospital table and column the program uses is there.\n"));
        return 0;
    } catch (const db::Error& e) {
        print(stderr, QStringLiteral("hemodialysis: %1\n").arg(e.userMessage()));
    } catch (const std::exception& e) {
        print(stderr, QStringLiteral("hemodialysis: Could not create the program's tables on the server.\n\n%1\n")
                          .arg(QString::fromLocal8Bit(e.what())));
    }
    return 1;
}

// A core dump would hold the database pages in memory (access codes among them) wherever it
// lands: none is written unless HEMODIALYSIS_ALLOW_CORE is set, for a fault hunt. Debuggers
// and profilers are not affected.
void limitCoreDumps()
{
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("HEMODIALYSIS_ALLOW_CORE"))
        return;
    rlimit limit{};
    if (getrlimit(RLIMIT_CORE, &limit) == 0) {
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_CORE, &limit);
    }
#endif
}

} // namespace

int initialiseServer(db::Connection& c)
{
    return initialiseServerTables(c);
}

int run(int argc, char* argv[])
{
    limitCoreDumps();
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvor"));
    QCoreApplication::setApplicationName(QStringLiteral("hemodialysis"));
    QCoreApplication::setApplicationVersion(core::programVersion());
    core::Money::registerMetaType();

    // The arguments are read before any application object exists, so that a
    // bad argument, --help, --version and --init need no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    QString error;
    const std::unique_ptr<QSettings> ini = openSettingsFile(&error);
    ParseResult parsed;
    if (error.isEmpty())
        parsed = parseCommandLine(args, ini.get());
    else
        parsed.error = error;
    if (!parsed.ok()) {
        print(stderr,
              QStringLiteral("hemodialysis: %1\nTry 'hemodialysis --help' for more information.\n").arg(parsed.error));
        return kUsageExitCode;
    }
    if (parsed.flags.help) {
        print(stdout, usageText());
        return 0;
    }
    if (parsed.flags.version) {
        print(stdout, versionText());
        return 0;
    }

    parsed.settings.demo = parsed.flags.demo;
    if (parsed.flags.init) {
        QCoreApplication application(argc, argv);
        if (parsed.settings.serverConnection.isEmpty())
            return initialiseFolder(parsed.settings, parsed.flags.demo);
        try {
            db::OdbcConnection server(parsed.settings.serverConnection);
            return initialiseServerTables(server);
        } catch (const db::Error& e) {
            print(stderr, QStringLiteral("hemodialysis: %1\n").arg(e.userMessage()));
            return 1;
        }
    }

    // A normal start: the shell prepares the data folder once it knows it is the only copy.
    QApplication application(argc, argv);
    parsed.settings.programFolder = QCoreApplication::applicationDirPath();
    const core::LocalSettings& settings = parsed.settings;

    core::AppContext ctx;
    ctx.local = settings;
    ui::BoxMessages messages(kTitle);
    ctx.messages = &messages;
    try {
        return shell::runShell(ctx);
    } catch (const db::Error& e) {
        print(stderr, QStringLiteral("hemodialysis: %1\n").arg(e.userMessage()));
        messages.critical(nullptr, e.userMessage(), kTitle);
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("The program could not start.\n\n%1").arg(QString::fromLocal8Bit(e.what()));
        print(stderr, QStringLiteral("hemodialysis: %1\n").arg(text));
        messages.critical(nullptr, text, kTitle);
    }
    return 1;
}

} // namespace app
