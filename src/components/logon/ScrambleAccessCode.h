#pragma once

#include <QString>

namespace core {
struct LocalSettings;
}

namespace components {

// The access-code scrambler. Mode "E" scrambles `text`, mode "D" unscrambles
// it; any other mode gives an empty text. The output of "E" is the start value
// followed by one field per character, each field two characters of upper-case
// hexadecimal (a value below 16 is a blank and one digit).
//
// Characters are taken as Latin-1 codes (the workstation's ANSI code page). A
// text, key or scrambled value that holds a character outside Latin-1, an
// empty key, a start value outside 0..255, a modulus outside 1..256, or (for
// "D") a malformed scrambled text gives an empty result, so a check built on it
// simply fails.
QString ScrambleAccessCode(const QString& mode, const QString& key, const QString& text, int startValue, int modulus);

// The scrambler constants of this installation.
struct ScramblerConstants {
    QString key;
    int startValue = 0;
    int modulus = 256;
};

// The built-in constants: used when the settings name no key.
ScramblerConstants defaultScramblerConstants();
// The constants of the workstation settings, or the built-in ones when the
// settings give no key.
ScramblerConstants scramblerConstants(const core::LocalSettings& local);

// Mode "E" with the constants of the settings.
QString ScrambleAccessCode(const core::LocalSettings& local, const QString& accessCode);

} // namespace components
