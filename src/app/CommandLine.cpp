#include "app/CommandLine.h"

#include "core/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <optional>

namespace app {

namespace {

QString absoluteFolder(const QString& path, const QString& base = QString())
{
    const QFileInfo info(path);
    if (info.isAbsolute() || base.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir::cleanPath(QDir(base).absoluteFilePath(path));
}

// An INI value as text. QSettings splits an unquoted value at commas (common
// in connection strings), so a list is joined back.
QString iniText(const QSettings& ini, const QString& key)
{
    const QVariant v = ini.value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(',')).trimmed();
    return v.toString().trimmed();
}

std::optional<bool> readSwitch(const QString& text)
{
    const QString t = text.toLower();
    if (t == u"true" || t == u"yes" || t == u"on" || t == u"1")
        return true;
    if (t == u"false" || t == u"no" || t == u"off" || t == u"0")
        return false;
    return std::nullopt;
}

// A whole number, decimal or 0x-hexadecimal.
std::optional<int> readNumber(const QString& text)
{
    bool ok = false;
    int v = 0;
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        v = text.mid(2).toInt(&ok, 16);
    else
        v = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

bool isLettersOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

// The settings the file may hold, under their section ("" for the top).
struct KnownSetting {
    const char* section;
    const char* key;
};
constexpr KnownSetting kKnownSettings[] = {
    {"", "data"}, {"", "demo"}, {"", "server"}, {"scrambler", "key"}, {"scrambler", "start"}, {"scrambler", "modulus"},
};

struct ValueScan {
    qsizetype last = 0; // the line the value ends on
    qsizetype problemLine = -1;
    QString problem; // the end of a sentence naming the setting, or empty
};

// Follows a value from `from` on lines[n] as QSettings reads it: a '\' at the
// end of a line goes on to the next line, a '\' takes the next character as
// it is, and double quotes hold ';' and ','. Outside them a ';' starts a
// comment that cuts the value, so it is refused, as is a quote its line does
// not close (QSettings would read the lines after it into the value).
ValueScan scanValue(const QStringList& lines, qsizetype n, qsizetype from, const QString& key)
{
    bool quoted = false;
    qsizetype quoteLine = n;
    const auto unclosed = [&](qsizetype k) {
        return ValueScan{k, quoteLine,
                         QStringLiteral("the double quote after '%1=' is not closed on its line: write %1=\"...\" "
                                        "with both quotes on the line")
                             .arg(key)};
    };
    for (qsizetype k = n; k < lines.size(); ++k) {
        const QString line = lines[k].trimmed();
        bool continues = false;
        for (qsizetype i = k == n ? from : 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u'\\' && i + 1 == line.size()) {
                continues = true;
            } else if (!quoted && (c == u';' || (c == u'\\' && line[i + 1] == u';'))) {
                return {k, k,
                        QStringLiteral("';' outside double quotes after '%1=': put a value that holds ';' in "
                                       "double quotes (%1=\"...\"), and a comment on a line of its own")
                            .arg(key)};
            } else if (c == u'\\') {
                ++i;
            } else if (c == u'"') {
                quoted = !quoted;
                quoteLine = k;
            }
        }
        if (!continues)
            return quoted ? unclosed(k) : ValueScan{k, -1, {}};
    }
    return quoted ? unclosed(lines.size() - 1) : ValueScan{lines.size() - 1, -1, {}};
}

// Checks the file's text line by line before QSettings reads it, since
// QSettings passes over what it cannot read (a line without '=', a key in
// another letter case, binary content, a value cut at a ';', a setting given
// twice) in silence. Returns what is wrong as the end of a sentence that
// starts with the file's name, or an empty text. Values are never echoed:
// they may be secret.
QString settingsTextProblem(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return QStringLiteral(" is not a text file");
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QStringLiteral(" is not a text file (it must be UTF-8 text)");
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    auto isSection = [](const QString& name) {
        for (const auto& k : kKnownSettings)
            if (name == QLatin1String(k.section))
                return true;
        return false;
    };
    auto at = [](qsizetype n) { return QStringLiteral(", line %1").arg(n + 1); };

    QString section;
    QHash<QString, qsizetype> firstLine; // each setting's line
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const QString where = at(n);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return where + QStringLiteral(" is not a setting: a section is written [name]");
            section = line.mid(1, line.size() - 2).trimmed();
            if (section == u"General") // the top of the file, as QSettings writes it
                section.clear();
            if (isSection(section))
                continue;
            for (const auto& k : kKnownSettings)
                if (*k.section && section.compare(QLatin1String(k.section), Qt::CaseInsensitive) == 0)
                    return QStringLiteral("%1: unknown section [%2] (section names are lower case: write [%3])")
                        .arg(where, section, QLatin1String(k.section));
            return QStringLiteral("%1: unknown section [%2]").arg(where, section);
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return where + QStringLiteral(" is not a setting: settings are written name=value");
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty())
            return where + QStringLiteral(" is not a setting: the name before '=' is missing");
        QString sameButCase;
        bool known = false;
        for (const auto& k : kKnownSettings) {
            if (section != QLatin1String(k.section))
                continue;
            if (key == QLatin1String(k.key))
                known = true;
            else if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
                sameButCase = QLatin1String(k.key);
        }
        const QString name = section.isEmpty() ? key : section + u'/' + key;
        if (!known && !sameButCase.isEmpty())
            return QStringLiteral("%1: unknown setting '%2' (setting names are lower case: write '%3')")
                .arg(where, name, sameButCase);
        if (!known)
            return QStringLiteral("%1: unknown setting '%2'").arg(where, name);
        const ValueScan value = scanValue(lines, n, eq + 1, key);
        if (!value.problem.isEmpty())
            return at(value.problemLine) + QStringLiteral(": ") + value.problem;
        const auto first = firstLine.constFind(name);
        if (first != firstLine.cend())
            return QStringLiteral("%1: '%2' is set again (first on line %3): keep one of the two lines")
                .arg(where, name)
                .arg(*first + 1);
        firstLine.insert(name, n);
        n = value.last;
    }
    return {};
}

struct FileSettings {
    QString data;
    std::optional<bool> demo;
    QString server;
};

// Reads the settings file into result.settings (scrambler) and the returned
// values; sets result.error on a bad value. Values are never echoed: the
// scrambler settings are secret and a connection string may hold a password.
FileSettings readFile(const QSettings& ini, ParseResult& result)
{
    FileSettings file;
    const QString where = QStringLiteral("settings file %1: ").arg(QDir::toNativeSeparators(ini.fileName()));
    auto fail = [&](const QString& message) {
        if (result.error.isEmpty())
            result.error = where + message;
    };

    // An empty value is refused, as on the command line.
    for (const char* key : {"data", "server"})
        if (ini.contains(QLatin1String(key)) && iniText(ini, QLatin1String(key)).isEmpty())
            fail(QStringLiteral("empty value for '%1'").arg(QLatin1String(key)));

    const QString data = iniText(ini, QStringLiteral("data"));
    if (!data.isEmpty())
        file.data = absoluteFolder(data, QFileInfo(ini.fileName()).absolutePath());
    if (ini.contains(QStringLiteral("demo"))) {
        file.demo = readSwitch(iniText(ini, QStringLiteral("demo")));
        if (!file.demo)
            fail(QStringLiteral("'demo' must be true or false"));
    }
    file.server = iniText(ini, QStringLiteral("server"));

    if (ini.contains(QStringLiteral("scrambler/key"))) {
        const QString key = iniText(ini, QStringLiteral("scrambler/key"));
        if (isLettersOnly(key))
            result.settings.scramblerKey = key;
        else
            fail(QStringLiteral("the scrambler key must be made of letters (A-Z) only"));
    }
    if (ini.contains(QStringLiteral("scrambler/start"))) {
        const auto start = readNumber(iniText(ini, QStringLiteral("scrambler/start")));
        if (start && *start >= 16 && *start <= 255)
            result.settings.scramblerStart = *start;
        else
            fail(QStringLiteral("the scrambler start must be a whole number from 16 to 255"));
    }
    if (ini.contains(QStringLiteral("scrambler/modulus"))) {
        const auto modulus = readNumber(iniText(ini, QStringLiteral("scrambler/modulus")));
        if (modulus && *modulus >= 2 && *modulus <= 256)
            result.settings.scramblerModulus = *modulus;
        else
            fail(QStringLiteral("the scrambler modulus must be a whole number from 2 to 256"));
    }
    return file;
}

} // namespace

QString defaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString settingsFilePath()
{
    const QString named = qEnvironmentVariable("HEMODIALYSIS_CONFIG");
    if (!named.isEmpty())
        return named;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/hemodialysis.ini");
}

std::unique_ptr<QSettings> openSettingsFile(QString* error)
{
    const bool named = !qEnvironmentVariable("HEMODIALYSIS_CONFIG").isEmpty();
    const QString path = settingsFilePath();
    const QFileInfo info(path);
    if (!info.exists()) {
        if (named && error)
            *error = QStringLiteral("settings file %1 (named by HEMODIALYSIS_CONFIG) does not exist")
                         .arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    if (!info.isFile() || !info.isReadable()) {
        if (error)
            *error = QStringLiteral("settings file %1 cannot be read").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("settings file %1 cannot be read").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    const QString problem = settingsTextProblem(file.readAll());
    file.close();
    if (!problem.isEmpty()) {
        if (error)
            *error = QStringLiteral("settings file %1%2").arg(QDir::toNativeSeparators(path), problem);
        return nullptr;
    }
    auto ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (ini->status() != QSettings::NoError) {
        if (error)
            *error =
                QStringLiteral("settings file %1 is not a valid settings file").arg(QDir::toNativeSeparators(path));
        return nullptr;
    }
    return ini;
}

ParseResult parseCommandLine(const QStringList& args, const QSettings* ini)
{
    ParseResult result;
    core::LocalSettings& s = result.settings;
    if (QCoreApplication::instance())
        s.programFolder = QCoreApplication::applicationDirPath();

    std::optional<QString> data;
    std::optional<QString> server;
    auto fail = [&](const QString& message) {
        result.error = message;
        return result;
    };

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString name = arg;
        std::optional<QString> value;
        if (arg.startsWith(u"--")) {
            const qsizetype eq = arg.indexOf(u'=');
            if (eq > 0) {
                name = arg.left(eq);
                value = arg.mid(eq + 1);
            }
        }

        if (name == u"--data" || name == u"--server") {
            if (!value) {
                if (i + 1 >= args.size() || args[i + 1].startsWith(u"--"))
                    return fail(QStringLiteral("missing value after '%1'").arg(name));
                value = args[++i];
            }
            if (value->trimmed().isEmpty())
                return fail(QStringLiteral("empty value for '%1'").arg(name));
            (name == u"--data" ? data : server) = value->trimmed();
            continue;
        }

        bool* flag = nullptr;
        if (name == u"--demo")
            flag = &result.flags.demo;
        else if (name == u"--init")
            flag = &result.flags.init;
        else if (name == u"--help" || name == u"-h")
            flag = &result.flags.help;
        else if (name == u"--version")
            flag = &result.flags.version;
        if (flag) {
            if (value)
                return fail(QStringLiteral("option '%1' does not take a value").arg(name));
            *flag = true;
            continue;
        }
        if (name.startsWith(u'-'))
            return fail(QStringLiteral("unknown option '%1'").arg(name));
        return fail(QStringLiteral("unexpected argument '%1'").arg(arg));
    }

    if (server && data)
        return fail(QStringLiteral("'--server' and '--data' cannot be used together"));
    if (server && result.flags.demo)
        return fail(QStringLiteral("'--demo' works on the embedded data folder and cannot be used with '--server'"));

    FileSettings file;
    if (ini) {
        file = readFile(*ini, result);
        if (!result.ok())
            return result;
    }

    // The command line's choice of folder or server wins over the file's.
    if (server) {
        s.serverConnection = *server;
    } else if (data) {
        s.dataFolder = absoluteFolder(*data);
    } else if (!file.server.isEmpty()) {
        s.serverConnection = file.server;
    } else {
        s.dataFolder = file.data.isEmpty() ? defaultDataFolder() : file.data;
    }
    if (!result.flags.demo && s.serverConnection.isEmpty())
        result.flags.demo = file.demo.value_or(false);

    if (s.serverConnection.isEmpty() && s.dataFolder.isEmpty())
        return fail(QStringLiteral("no data folder: give '--data DIR'"));
    return result;
}

QString usageText()
{
    return QStringLiteral(
               "Usage: hemodialysis [--data DIR] [--demo] [--init] [--server CONNECTION] [--help] [--version]\n"
               "\n"
               "  --data DIR           the embedded data folder (default: %1)\n"
               "  --demo               load the demo data into a new data folder or one without data of its own\n"
               "  --init               create or upgrade the databases in the data folder, or with --server\n"
               "                       create the program's own tables on the server where missing and check\n"
               "                       the hospital's tables the program uses, then exit\n"
               "  --server CONNECTION  an ODBC connection string for SQL Server, used instead of the data folder\n"
               "  --help               show this help, then exit\n"
               "  --version            show the version, then exit\n"
               "\n"
               "Settings file: %2\n"
               "  keys data, demo, server; section [scrambler] with key, start, modulus.\n"
               "  Put a value that holds ';' in double quotes: server=\"DSN=hospital;Trusted_Connection=yes\"\n"
               "  HEMODIALYSIS_CONFIG may name another settings file. The command line wins.\n")
        .arg(QDir::toNativeSeparators(defaultDataFolder()), QDir::toNativeSeparators(settingsFilePath()));
}

QString versionText()
{
    return QStringLiteral("hemodialysis %1\n").arg(core::programVersion());
}

} // namespace app
