#pragma once

// An amount of money: a fixed-point value with four decimal places held in a
// 64-bit integer, with the range of SQL Server's money type
// (-922,337,203,685,477.5808 to 922,337,203,685,477.5807). Never a double.
//
// Rounding is always half away from zero. Arithmetic that leaves the range
// throws std::overflow_error; it never wraps.

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

namespace core {

class Money {
public:
    static constexpr std::int64_t kScale = 10000; // units of the last decimal place per unit
    static constexpr int kDecimals = 4;

    constexpr Money() = default;
    // A whole number of units (pesos); throws std::overflow_error out of range.
    explicit Money(std::int64_t units);

    // A value given in ten-thousandths: fromRaw(12345) is 1.2345.
    static constexpr Money fromRaw(std::int64_t tenThousandths)
    {
        Money m;
        m.raw_ = tenThousandths;
        return m;
    }
    constexpr std::int64_t raw() const { return raw_; }

    static Money max() { return fromRaw(INT64_MAX); }
    static Money min() { return fromRaw(INT64_MIN); }

    // Parses decimal text: optional blanks around, an optional sign, digits
    // with optional thousands commas in groups of three ("1,234.56"), and an
    // optional fraction. More than four decimals are rounded half away from
    // zero. Anything else ("$100", "1E3", "12.5.3", "", out of range) gives
    // nullopt.
    static std::optional<Money> fromString(const QString& text);

    // A database or control value: Null (or an invalid variant) is 0; integers
    // are exact; a double is rounded to four places from its shortest decimal
    // form; text is read by fromString. Anything unreadable gives nullopt.
    static std::optional<Money> fromVariant(const QVariant& value);

    // The exact decimal text with all four places ("12.5000", "-0.0100"):
    // what is bound to SQL.
    QString toString() const;

    // VB-style number formats: '#' and '0' digit places, ',' in the whole part
    // for thousands grouping, '.' and the decimal places ('0' fixed, '#'
    // optional). "####.00" gives ".50" for 0.5 and "1234.50" for 1234.5;
    // "#,##0.00" gives "1,234.50" and "0.00". The value is rounded half away
    // from zero to the decimal places. Throws std::invalid_argument for any
    // other character in the pattern.
    QString format(const QString& pattern) const;

    // Rounded half away from zero to 0..4 decimal places.
    Money rounded(int decimals = 2) const;

    bool isZero() const { return raw_ == 0; }
    bool isNegative() const { return raw_ < 0; }
    Money abs() const;

    Money operator-() const;
    Money& operator+=(const Money& other);
    Money& operator-=(const Money& other);
    friend Money operator+(Money a, const Money& b) { return a += b; }
    friend Money operator-(Money a, const Money& b) { return a -= b; }

    // Times a whole quantity.
    friend Money operator*(const Money& a, std::int64_t quantity);
    friend Money operator*(std::int64_t quantity, const Money& a) { return a * quantity; }
    // Times a factor with four decimals (a fractional quantity or a rate),
    // rounded half away from zero to four places.
    friend Money operator*(const Money& a, const Money& factor);
    // The given percentage of this amount: Money(200).percent(Money(15)) is 30.
    Money percent(const Money& rate) const;
    // Divided by a whole number, rounded half away from zero to four places.
    // Throws std::domain_error for a zero divisor.
    friend Money operator/(const Money& a, std::int64_t divisor);

    friend constexpr bool operator==(const Money&, const Money&) = default;
    friend constexpr auto operator<=>(const Money&, const Money&) = default;

    // Registers the QString converter, so that QVariant::toString() of a
    // Money gives its exact text. Idempotent; also done at load time.
    static void registerMetaType();

private:
    std::int64_t raw_ = 0;
};

} // namespace core

Q_DECLARE_METATYPE(core::Money)
