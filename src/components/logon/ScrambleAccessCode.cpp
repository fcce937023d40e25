#include "components/logon/ScrambleAccessCode.h"

#include "core/AppContext.h"

#include <QList>

#include <optional>

namespace components {

namespace {

constexpr int kCodeMax = 0xFF;

// Windows-1252 from 0x80 to 0x9F; the five codes it leaves unassigned stand for the
// control characters of the same value, as Windows converts them.
constexpr char16_t kHighCodes[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Two characters of upper-case hexadecimal, right-aligned with a blank.
void appendField(QString& out, int value)
{
    const QString hex = QString::number(value, 16).toUpper();
    if (hex.size() < 2)
        out += u' ';
    out += hex;
}

std::optional<int> readField(QStringView field)
{
    const QString trimmed = field.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 16);
    if (!ok || value < 0 || value > kCodeMax)
        return std::nullopt;
    return value;
}

// The codes of a text, or nothing when a character is not in the code page.
std::optional<QList<int>> codesOf(const QString& s)
{
    QList<int> codes;
    codes.reserve(s.size());
    for (const QChar c : s) {
        const int code = windows1252Code(c);
        if (code < 0)
            return std::nullopt;
        codes.append(code);
    }
    return codes;
}

QString scramble(const QList<int>& key, const QList<int>& text, int start, int modulus)
{
    QString out;
    out.reserve(2 + 2 * text.size());
    appendField(out, start);
    int running = start;
    qsizetype p = 0;
    for (const int c : text) {
        int v = (c + running) % modulus;
        p = p < key.size() ? p + 1 : 1;
        v ^= key.at(p - 1);
        appendField(out, v);
        running = v;
    }
    return out;
}

QString unscramble(const QList<int>& key, const QString& text, int modulus)
{
    if (text.size() < 2 || text.size() % 2 != 0)
        return {};
    const auto first = readField(QStringView(text).mid(0, 2));
    if (!first)
        return {};
    int running = *first;
    qsizetype p = 0;
    QString out;
    out.reserve(text.size() / 2 - 1);
    for (qsizetype j = 2; j < text.size(); j += 2) {
        const auto t = readField(QStringView(text).mid(j, 2));
        if (!t)
            return {};
        p = p < key.size() ? p + 1 : 1;
        const int x = *t ^ key.at(p - 1);
        const int code = x <= running ? x + modulus - running : x - running;
        if (code < 0 || code > kCodeMax)
            return {};
        out += windows1252Char(code);
        running = *t;
    }
    return out;
}

} // namespace

int windows1252Code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHighCodes[i] == u)
            return 0x80 + i;
    return -1;
}

QChar windows1252Char(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighCodes[code - 0x80]);
    return QChar(char16_t(code));
}

QString ScrambleAccessCode(const QString& mode, const QString& key, const QString& text, int startValue, int modulus)
{
    const auto keyCodes = codesOf(key);
    if (!keyCodes || keyCodes->isEmpty() || modulus < 1 || modulus > 256 || startValue < 0 || startValue > kCodeMax)
        return {};
    if (mode == QLatin1String("E")) {
        const auto codes = codesOf(text);
        return codes ? scramble(*keyCodes, *codes, startValue, modulus) : QString();
    }
    if (mode == QLatin1String("D"))
        return unscramble(*keyCodes, text, modulus);
    return {};
}

ScramblerConstants defaultScramblerConstants()
{
    const core::LocalSettings defaults;
    return {defaults.scramblerKey, defaults.scramblerStart, defaults.scramblerModulus};
}

ScramblerConstants scramblerConstants(const core::LocalSettings& local)
{
    if (local.scramblerKey.isEmpty())
        return defaultScramblerConstants();
    return {local.scramblerKey, local.scramblerStart, local.scramblerModulus};
}

QString ScrambleAccessCode(const core::LocalSettings& local, const QString& accessCode)
{
    const ScramblerConstants k = scramblerConstants(local);
    return ScrambleAccessCode(QStringLiteral("E"), k.key, accessCode, k.startValue, k.modulus);
}

} // namespace components
