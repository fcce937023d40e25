#include "core/Money.h"

#include <QLocale>
#include <QVarLengthArray>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace core {

namespace {

using Wide = __int128;

constexpr Wide kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

[[noreturn]] void overflow(const char* what)
{
    throw std::overflow_error(std::string("amount out of range in ") + what);
}

Money checked(Wide raw, const char* what)
{
    if (raw > INT64_MAX || raw < INT64_MIN)
        overflow(what);
    return Money::fromRaw(static_cast<std::int64_t>(raw));
}

// value / divisor rounded half away from zero (divisor != 0).
Wide divideRounded(Wide value, Wide divisor)
{
    Wide q = value / divisor;
    Wide r = value % divisor;
    if (r < 0)
        r = -r;
    const Wide d = divisor < 0 ? -divisor : divisor;
    if (2 * r >= d)
        q += ((value < 0) != (divisor < 0)) ? -1 : 1;
    return q;
}

// raw rounded half away from zero to the given decimal places, still in raw units.
Wide roundRaw(Wide raw, int decimals)
{
    if (decimals >= Money::kDecimals)
        return raw;
    const Wide factor = kPow10[Money::kDecimals - decimals];
    return divideRounded(raw, factor) * factor;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString digitsOf(Wide magnitude)
{
    if (magnitude == 0)
        return QStringLiteral("0");
    QString s;
    while (magnitude > 0) {
        s.prepend(QChar(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    }
    return s;
}

[[maybe_unused]] const bool registeredAtLoad = (Money::registerMetaType(), true);

} // namespace

Money::Money(std::int64_t units)
{
    if (__builtin_mul_overflow(units, kScale, &raw_))
        overflow("construction"); // nothing is left half-built: the constructor throws
}

std::optional<Money> Money::fromString(const QString& text)
{
    const QString s = text.trimmed();
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }

    // Whole part, with optional thousands commas in groups of three.
    Wide whole = 0;
    int digits = 0;
    int group = 0;        // digits since the last comma (or the start)
    bool grouped = false; // a comma was seen
    for (; i < n && s[i] != QLatin1Char('.'); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char(',')) {
            if (group == 0 || (grouped && group != 3) || (!grouped && group > 3))
                return std::nullopt;
            grouped = true;
            group = 0;
            continue;
        }
        if (!isAsciiDigit(c))
            return std::nullopt;
        whole = whole * 10 + (c.unicode() - u'0');
        if (whole > Wide(INT64_MAX))
            return std::nullopt;
        ++digits;
        ++group;
    }
    if (grouped && group != 3)
        return std::nullopt;

    // Fraction: four places kept, the fifth decides the rounding.
    Wide fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (i < n) { // at the '.'
        for (++i; i < n; ++i) {
            const QChar c = s[i];
            if (!isAsciiDigit(c))
                return std::nullopt;
            const int d = c.unicode() - u'0';
            if (places < kDecimals)
                fraction = fraction * 10 + d;
            else if (places == kDecimals)
                roundUp = d >= 5;
            ++places;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    for (int p = places; p < kDecimals; ++p)
        fraction *= 10;

    Wide magnitude = whole * kScale + fraction + (roundUp ? 1 : 0);
    const Wide raw = negative ? -magnitude : magnitude;
    if (raw > INT64_MAX || raw < INT64_MIN)
        return std::nullopt;
    return fromRaw(static_cast<std::int64_t>(raw));
}

std::optional<Money> Money::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return Money();
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return std::nullopt;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const qlonglong v = value.toLongLong();
        std::int64_t raw = 0;
        if (__builtin_mul_overflow(static_cast<std::int64_t>(v), kScale, &raw))
            return std::nullopt;
        return fromRaw(raw);
    }
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        if (v > qulonglong(INT64_MAX / kScale))
            return std::nullopt;
        return fromRaw(static_cast<std::int64_t>(v) * kScale);
    }
    case QMetaType::Float:
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // The shortest decimal text that reads back as the same double, so
        // 0.1 is 0.1000 and 1.00005 rounds to 1.0001.
        return fromString(QString::number(d, 'f', QLocale::FloatingPointShortest));
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return fromString(value.toString());
    default:
        return std::nullopt;
    }
}

QString Money::toString() const
{
    const Wide raw = raw_;
    const Wide magnitude = raw < 0 ? -raw : raw;
    QString fraction = digitsOf(magnitude % kScale);
    fraction = fraction.rightJustified(kDecimals, QLatin1Char('0'));
    return (raw < 0 ? QStringLiteral("-") : QString()) + digitsOf(magnitude / kScale) + QLatin1Char('.') + fraction;
}

QString Money::format(const QString& pattern) const
{
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const qsizetype wholeEnd = dot < 0 ? pattern.size() : dot;
    int minWholeDigits = 0;
    bool grouping = false;
    for (qsizetype k = 0; k < wholeEnd; ++k) {
        const QChar c = pattern[k];
        if (c == QLatin1Char('0'))
            ++minWholeDigits;
        else if (c == QLatin1Char(','))
            grouping = true;
        else if (c != QLatin1Char('#'))
            throw std::invalid_argument("unsupported number format: " + pattern.toStdString());
    }
    int fixedPlaces = 0;
    const int places = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    for (int k = 0; k < places; ++k) {
        const QChar c = pattern[dot + 1 + k];
        if (c == QLatin1Char('0'))
            fixedPlaces = k + 1;
        else if (c != QLatin1Char('#'))
            throw std::invalid_argument("unsupported number format: " + pattern.toStdString());
    }

    const Wide rounded = roundRaw(raw_, places);
    const Wide magnitude = rounded < 0 ? -rounded : rounded;

    // The whole part's digits, the last first, padded to the pattern's zeros.
    QVarLengthArray<char16_t, 48> whole;
    for (Wide w = magnitude / kScale; w > 0; w /= 10)
        whole.append(char16_t(u'0' + int(w % 10)));
    while (whole.size() < minWholeDigits)
        whole.append(u'0');
    // The fraction's places: the stored decimals, then zeros; trailing zeros past the fixed places dropped.
    const int fraction = int(magnitude % kScale);
    auto place = [fraction](int k) {
        if (k >= kDecimals)
            return u'0';
        int d = fraction;
        for (int i = k + 1; i < kDecimals; ++i)
            d /= 10;
        return char16_t(u'0' + d % 10);
    };
    int shown = places;
    while (shown > fixedPlaces && place(shown - 1) == u'0')
        --shown;

    QString out;
    out.reserve(whole.size() + whole.size() / 3 + shown + 2);
    if (rounded < 0)
        out += QLatin1Char('-');
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
        out += QChar(whole[i]);
        if (grouping && i > 0 && i % 3 == 0)
            out += QLatin1Char(',');
    }
    if (shown > 0) {
        out += QLatin1Char('.');
        for (int k = 0; k < shown; ++k)
            out += QChar(place(k));
    }
    return out;
}

Money Money::rounded(int decimals) const
{
    if (decimals < 0 || decimals > kDecimals)
        throw std::invalid_argument("decimal places must be 0 to 4");
    return checked(roundRaw(raw_, decimals), "rounding");
}

Money Money::abs() const
{
    return raw_ < 0 ? -*this : *this;
}

Money Money::operator-() const
{
    return checked(-Wide(raw_), "negation");
}

Money& Money::operator+=(const Money& other)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(raw_, other.raw_, &sum))
        overflow("addition");
    raw_ = sum;
    return *this;
}

Money& Money::operator-=(const Money& other)
{
    std::int64_t sum = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &sum))
        overflow("subtraction");
    raw_ = sum;
    return *this;
}

Money operator*(const Money& a, std::int64_t quantity)
{
    return checked(Wide(a.raw_) * quantity, "multiplication");
}

Money operator*(const Money& a, const Money& factor)
{
    return checked(divideRounded(Wide(a.raw_) * factor.raw_, Money::kScale), "multiplication");
}

Money Money::percent(const Money& rate) const
{
    return checked(divideRounded(Wide(raw_) * rate.raw_, Wide(kScale) * 100), "percentage");
}

Money operator/(const Money& a, std::int64_t divisor)
{
    if (divisor == 0)
        throw std::domain_error("amount divided by zero");
    return checked(divideRounded(a.raw_, divisor), "division");
}

void Money::registerMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<Money>("core::Money");
        QMetaType::registerConverter<Money, QString>(&Money::toString);
    });
}

} // namespace core
