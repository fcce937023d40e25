#include "components/logon/ScrambleAccessCode.h"

#include "core/AppContext.h"

#include <optional>

namespace components {

namespace {

constexpr int kLatin1Max = 0xFF;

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
    if (!ok || value < 0 || value > kLatin1Max)
        return std::nullopt;
    return value;
}

bool isLatin1(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() > kLatin1Max)
            return false;
    return true;
}

QString scramble(const QString& key, const QString& text, int start, int modulus)
{
    QString out;
    out.reserve(2 + 2 * text.size());
    appendField(out, start);
    int running = start;
    qsizetype p = 0;
    for (const QChar c : text) {
        int v = (int(c.unicode()) + running) % modulus;
        p = p < key.size() ? p + 1 : 1;
        v ^= int(key.at(p - 1).unicode());
        appendField(out, v);
        running = v;
    }
    return out;
}

QString unscramble(const QString& key, const QString& text, int modulus)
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
        const int x = *t ^ int(key.at(p - 1).unicode());
        const int code = x <= running ? x + modulus - running : x - running;
        if (code < 0 || code > kLatin1Max)
            return {};
        out += QChar(char16_t(code));
        running = *t;
    }
    return out;
}

} // namespace

QString ScrambleAccessCode(const QString& mode, const QString& key, const QString& text, int startValue, int modulus)
{
    if (key.isEmpty() || !isLatin1(key) || modulus < 1 || modulus > 256 || startValue < 0 || startValue > kLatin1Max)
        return {};
    if (!isLatin1(text))
        return {};
    if (mode == QLatin1String("E"))
        return scramble(key, text, startValue, modulus);
    if (mode == QLatin1String("D"))
        return unscramble(key, text, modulus);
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
