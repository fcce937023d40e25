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
// Characters are taken as their codes in the Windows-1252 code page, in which
// the hospital's stored codes were written ('€' is 0x80, 'Š' 0x8A, '’' 0x92). A
// text or key that holds a character outside that code page, an empty key, a
// start value outside 0..255, a modulus outside 1..256, or (for "D") a
// malformed scrambled text gives an empty result, so a check built on it
// simply fails.
QString ScrambleAccessCode(const QString& mode, const QString& key, const QString& text, int startValue, int modulus);

// The Windows-1252 code of a character (0..255), or -1 when the code page has
// none; and the character of a code.
int windows1252Code(QChar c);
QChar windows1252Char(int code);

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
