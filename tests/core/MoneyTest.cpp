#include "core/Money.h"

#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using core::Money;

namespace core {
void PrintTo(const Money& m, std::ostream* os)
{
    *os << m.toString().toStdString();
}
} // namespace core

namespace {

Money raw(std::int64_t r)
{
    return Money::fromRaw(r);
}

Money m(const char* text)
{
    const auto v = Money::fromString(QString::fromUtf8(text));
    if (!v)
        throw std::invalid_argument(text);
    return *v;
}

} // namespace

// --- parsing ---------------------------------------------------------------

struct ParseCase {
    const char* text;
    std::optional<std::int64_t> raw; // nullopt = refused
};

TEST(Money, ParsesTextExactlyOrRefusesIt)
{
    const ParseCase cases[] = {
        {"1234.5", 12345000},
        {"-12.3456", -123456},
        {"+7", 70000},
        {"1,234.56", 12345600},
        {"12,345,678.9", 123456789000},
        {"  42.10  ", 421000},
        {"\t0.5\n", 5000},
        {".5", 5000},
        {"5.", 50000},
        {"-0", 0},
        {"0007.25", 72500},
        // more than four places: half away from zero on the fifth
        {"0.00005", 1},
        {"0.000049999", 0},
        {"-0.00005", -1},
        {"1.99995", 20000},
        {"2.123449", 21234},
        // the limits of the range
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922,337,203,685,477.5807", INT64_MAX},
        {"922337203685477.5808", std::nullopt},
        {"922337203685477.58075", std::nullopt}, // rounds past the maximum
        {"-922337203685477.5809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"999999999999999999999999999999999999999", std::nullopt},
        // garbage
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"$100", std::nullopt},
        {"100$", std::nullopt},
        {"1E3", std::nullopt},
        {"1e3", std::nullopt},
        {"12.5.3", std::nullopt},
        {"0x1F", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+-1", std::nullopt},
        {"- 5", std::nullopt},
        {"1 000", std::nullopt},
        {"12,34", std::nullopt},
        {"1,2345", std::nullopt},
        {"1234,567", std::nullopt},
        {",123", std::nullopt},
        {"123,", std::nullopt},
        {"1,234.5,6", std::nullopt},
        {"12.5-", std::nullopt},
        {"(12.50)", std::nullopt},
        {"NULL", std::nullopt},
        {"1;DROP TABLE x", std::nullopt},
        {"' OR 1=1 --", std::nullopt},
        {"%", std::nullopt},
        {"${HOME}", std::nullopt},
        {"12/31/9999", std::nullopt},
        {"2024-02-29", std::nullopt},
        {"\xe6\x9d\x8e\xe5\xb0\x8f", std::nullopt},
        {"\xd9\xa1\xd9\xa2", std::nullopt}, // Arabic-Indic digits
        {"12\xc2\xa0"
         "5",
         std::nullopt}, // no-break space inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = Money::fromString(QString::fromUtf8(c.text));
        ASSERT_EQ(got.has_value(), c.raw.has_value());
        if (got) {
            EXPECT_EQ(got->raw(), *c.raw);
        }
    }
}

TEST(Money, ReadsVariants)
{
    EXPECT_EQ(Money::fromVariant(QVariant()), Money());
    EXPECT_EQ(Money::fromVariant(QVariant(QMetaType::fromType<double>())), Money());
    EXPECT_EQ(Money::fromVariant(QVariant(QMetaType::fromType<QString>())), Money());
    EXPECT_EQ(Money::fromVariant(12), Money(12));
    EXPECT_EQ(Money::fromVariant(qlonglong(-3)), Money(-3));
    EXPECT_EQ(Money::fromVariant(0.1), raw(1000));
    EXPECT_EQ(Money::fromVariant(1.00005), raw(10001)); // not 1.0000 from 1.0000499999...
    EXPECT_EQ(Money::fromVariant(-2.5), raw(-25000));
    EXPECT_EQ(Money::fromVariant(1234.56789), raw(12345679));
    EXPECT_EQ(Money::fromVariant(QStringLiteral(" 1,234.50 ")), raw(12345000));
    EXPECT_EQ(Money::fromVariant(QByteArray("12.3456")), raw(123456));
    EXPECT_EQ(Money::fromVariant(QVariant::fromValue(raw(77))), raw(77));

    EXPECT_FALSE(Money::fromVariant(QStringLiteral("abc")));
    EXPECT_FALSE(Money::fromVariant(QStringLiteral("")));
    EXPECT_FALSE(Money::fromVariant(1e20));
    EXPECT_FALSE(Money::fromVariant(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Money::fromVariant(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Money::fromVariant(qlonglong(INT64_MAX)));
    EXPECT_FALSE(Money::fromVariant(qulonglong(UINT64_MAX)));
    EXPECT_FALSE(Money::fromVariant(true));
    EXPECT_FALSE(Money::fromVariant(QDate(2024, 1, 1)));
}

// --- arithmetic and rounding ----------------------------------------------

TEST(Money, ArithmeticAndRoundingHalfAwayFromZero)
{
    struct Case {
        const char* what;
        Money got;
        Money want;
    };
    const Case cases[] = {
        {"add", m("0.1") + m("0.2"), m("0.3")},
        {"subtract below zero", m("10.00") - m("10.01"), m("-0.01")},
        {"negate", -m("5.25"), m("-5.25")},
        {"times quantity", m("12.3456") * 3, m("37.0368")},
        {"quantity times", 4 * m("-2.5"), m("-10")},
        {"times fraction", m("10.00") * m("1.5"), m("15")},
        {"times fraction rounds up", m("0.0001") * m("0.5"), m("0.0001")},
        {"times fraction rounds away from zero", m("-0.0001") * m("0.5"), m("-0.0001")},
        {"times fraction rounds down", m("0.0001") * m("0.4999"), m("0")},
        {"percent", Money(200).percent(Money(15)), Money(30)},
        {"percent rounds", m("33.33").percent(m("12.5")), m("4.1663")}, // 4.16625
        {"percent negative", m("-33.33").percent(m("12.5")), m("-4.1663")},
        {"divide", Money(10) / 4, m("2.5")},
        {"divide rounds up", Money(10) / 3, m("3.3333")},
        {"divide rounds 2/3", Money(2) / 3, m("0.6667")},
        {"divide negative", Money(-2) / 3, m("-0.6667")},
        {"divide by negative", Money(2) / -3, m("-0.6667")},
        {"divide half", m("0.0001") / 2, m("0.0001")},
        {"round 2 up", m("2.345").rounded(2), m("2.35")},
        {"round 2 down", m("2.3449").rounded(2), m("2.34")},
        {"round 2 negative", m("-2.345").rounded(2), m("-2.35")},
        {"round 2 exact", m("-2.3").rounded(2), m("-2.3")},
        {"round 0", m("2.5").rounded(0), Money(3)},
        {"round 0 negative", m("-2.5").rounded(0), Money(-3)},
        {"round 4", m("1.2345").rounded(4), m("1.2345")},
        {"abs", m("-7.5").abs(), m("7.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.want) << c.got.toString().toStdString();
    }

    EXPECT_LT(m("-0.0001"), Money());
    EXPECT_GT(m("1,000"), m("999.9999"));
    EXPECT_EQ(m("1.5"), m("1.5000"));
    EXPECT_NE(m("1.5"), m("1.5001"));
    EXPECT_TRUE(m("-0.00").isZero());
    EXPECT_TRUE(m("-0.01").isNegative());
}

TEST(Money, OverflowThrowsInsteadOfWrapping)
{
    EXPECT_THROW(Money::max() + raw(1), std::overflow_error);
    EXPECT_THROW(Money::min() - raw(1), std::overflow_error);
    EXPECT_THROW(-Money::min(), std::overflow_error);
    EXPECT_THROW(Money::min().abs(), std::overflow_error);
    EXPECT_THROW(Money::max() * 2, std::overflow_error);
    EXPECT_THROW(Money(1000000000000) * Money(1000), std::overflow_error);
    EXPECT_THROW(Money::max().percent(Money(101)), std::overflow_error);
    EXPECT_THROW(Money::min() / -1, std::overflow_error);
    EXPECT_THROW(Money::max().rounded(0), std::overflow_error);
    EXPECT_THROW(Money(INT64_MAX / 1000), std::overflow_error);
    EXPECT_THROW(Money(1) / 0, std::domain_error);
    EXPECT_THROW(Money(1).rounded(5), std::invalid_argument);

    Money total = Money::max() - raw(1);
    EXPECT_THROW(total += raw(2), std::overflow_error);
    EXPECT_EQ(total, Money::max() - raw(1)); // unchanged after the failed addition

    EXPECT_EQ(Money::max() - Money::max(), Money());
    EXPECT_EQ(Money::max().rounded(2), m("922337203685477.58"));
    EXPECT_EQ(Money::min() / -2, m("461168601842738.7904"));
}

// --- text and formatting -----------------------------------------------------

TEST(Money, TextAndFormats)
{
    struct Case {
        const char* value;
        const char* exact;
        const char* plain;   // "####.00"
        const char* grouped; // "#,##0.00"
    };
    const Case cases[] = {
        {"0", "0.0000", ".00", "0.00"},
        {"0.5", "0.5000", ".50", "0.50"},
        {"1234.5", "1234.5000", "1234.50", "1,234.50"},
        {"-1234.5", "-1234.5000", "-1234.50", "-1,234.50"},
        {"-0.5", "-0.5000", "-.50", "-0.50"},
        {"-0.004", "-0.0040", ".00", "0.00"}, // rounds to zero: no sign
        {"0.005", "0.0050", ".01", "0.01"},
        {"-0.005", "-0.0050", "-.01", "-0.01"},
        {"2.345", "2.3450", "2.35", "2.35"},
        {"999.995", "999.9950", "1000.00", "1,000.00"},
        {"100", "100.0000", "100.00", "100.00"},
        {"1234567.891", "1234567.8910", "1234567.89", "1,234,567.89"},
        {"12.3456", "12.3456", "12.35", "12.35"},
        {"922337203685477.5807", "922337203685477.5807", "922337203685477.58", "922,337,203,685,477.58"},
        {"-922337203685477.5808", "-922337203685477.5808", "-922337203685477.58", "-922,337,203,685,477.58"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Money v = m(c.value);
        EXPECT_EQ(v.toString(), QString::fromUtf8(c.exact));
        EXPECT_EQ(v.format(QStringLiteral("####.00")), QString::fromUtf8(c.plain));
        EXPECT_EQ(v.format(QStringLiteral("#,##0.00")), QString::fromUtf8(c.grouped));
        EXPECT_EQ(Money::fromString(v.toString()), v); // the exact text reads back
    }

    EXPECT_EQ(m("1234567.8").format(QStringLiteral("###,###,##0.00")), QStringLiteral("1,234,567.80"));
    EXPECT_EQ(m("5.5").format(QStringLiteral("0")), QStringLiteral("6"));
    EXPECT_EQ(m("5.1").format(QStringLiteral("0.##")), QStringLiteral("5.1"));
    EXPECT_EQ(m("1.5").format(QStringLiteral("000.000000")), QStringLiteral("001.500000"));
    EXPECT_EQ(m("1234.5").format(QStringLiteral("#,###.##")), QStringLiteral("1,234.5"));
    EXPECT_EQ(m("12.25").format(QStringLiteral("#,##0")), QStringLiteral("12"));
    EXPECT_EQ(m("12").format(QStringLiteral("0,000,000")), QStringLiteral("0,000,012"));
    EXPECT_THROW(m("1").format(QStringLiteral("$#.00")), std::invalid_argument);
}

TEST(Money, VariantBindsAsExactText)
{
    Money::registerMetaType();
    const QVariant v = QVariant::fromValue(m("-12.5"));
    EXPECT_EQ(v.toString(), QStringLiteral("-12.5000"));
    EXPECT_TRUE(v.canConvert<QString>());
    EXPECT_EQ(v.value<Money>(), m("-12.5"));
    EXPECT_EQ(v, QVariant::fromValue(m("-12.50"))); // compares by value
}
