#pragma once

// The program's command line and settings file:
//
//   hemodialysis [--data DIR] [--demo] [--init] [--server CONNECTION] [--help] [--version]
//
// The settings file (INI) may hold the same settings under the keys data, demo
// and server, and the access-code scrambler under [scrambler] key, start and
// modulus. The command line wins over the file, the file over the defaults.

#include "core/AppContext.h"

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace app {

struct Flags {
    bool demo = false; // load the demo data into a folder without employees or patients of its own
    bool init = false; // create or upgrade the databases, then exit
    bool help = false;
    bool version = false;
};

struct ParseResult {
    core::LocalSettings settings;
    Flags flags;
    QString error; // empty when the arguments and the settings file are sound

    bool ok() const { return error.isEmpty(); }
};

// Exit code for bad arguments or settings.
constexpr int kUsageExitCode = 2;

// Reads the arguments (without the program name) over the settings file
// (which may be null). Pure apart from reading the standard locations and the
// program folder of the running QCoreApplication.
ParseResult parseCommandLine(const QStringList& args, const QSettings* ini);

// The embedded data folder when neither the command line nor the file names one.
QString defaultDataFolder();

// The settings file: HEMODIALYSIS_CONFIG when set, else hemodialysis.ini in
// the standard configuration location.
QString settingsFilePath();

// Opens the settings file. A missing standard file gives null with no error;
// a missing or unreadable file named by HEMODIALYSIS_CONFIG, or a malformed
// one, gives null and the error.
std::unique_ptr<QSettings> openSettingsFile(QString* error);

QString usageText();
QString versionText();

} // namespace app
