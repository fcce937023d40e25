#include "components/logon/ScrambleAccessCode.h"
#include "core/AppContext.h"

#include "support/HostileInputs.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using components::ScrambleAccessCode;

namespace {

const QString kKey = QStringLiteral("KIDNEYSERVICE");
constexpr int kStart = 0x5C;
constexpr int kModulus = 256;

QString E(const QString& text, int start = kStart)
{
    return ScrambleAccessCode(QStringLiteral("E"), kKey, text, start, kModulus);
}
QString D(const QString& text)
{
    return ScrambleAccessCode(QStringLiteral("D"), kKey, text, kStart, kModulus);
}

bool inCodePage(const QString& s)
{
    for (QChar c : s)
        if (components::windows1252Code(c) < 0)
            return false;
    return true;
}

} // namespace

// Worked by hand: v = (code + R) mod 256, xor the key letter, R = v.
TEST(ScrambleAccessCode, FixedCases)
{
    const struct {
        QString text;
        QString scrambled;
    } cases[] = {
        {QString(), QStringLiteral("5C")},
        {QStringLiteral("A"), QStringLiteral("5CD6")},      // 0x41+0x5C=0x9D ^ 'K'(0x4B) = 0xD6
        {QStringLiteral("\u00E9"), QStringLiteral("5C E")}, // 0xE9+0x5C=0x145 -> 0x45 ^ 0x4B = 0x0E
        {QStringLiteral("demo"), QStringLiteral("5C8BB9629F")},
        {QStringLiteral("nurse"), QStringLiteral("5C81BF75A64E")},
        {QStringLiteral("1234"), QStringLiteral("5CC6B1A09A")},
        {QStringLiteral("O'BRIEN"), QStringLiteral("5CE04ED468F460FD")},
        // Windows-1252 codes, not Latin-1: '€' 0x80, 'Š' 0x8A, '’' 0x92, unassigned 0x81.
        {QStringLiteral("\u20AC"), QStringLiteral("5C97")}, // 0x80+0x5C=0xDC ^ 0x4B = 0x97
        {QStringLiteral("\u0160"), QStringLiteral("5CAD")}, // 0x8A+0x5C=0xE6 ^ 0x4B = 0xAD
        {QStringLiteral("\u2019"), QStringLiteral("5CA5")}, // 0x92+0x5C=0xEE ^ 0x4B = 0xA5
        {QStringLiteral("\u0081"), QStringLiteral("5C96")}, // 0x81+0x5C=0xDD ^ 0x4B = 0x96
        {QStringLiteral("\u201C"), QStringLiteral("5CA4")}, // 0x93+0x5C=0xEF ^ 0x4B = 0xA4
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E(c.text), c.scrambled) << c.text.toStdString();
        EXPECT_EQ(D(c.scrambled), c.text) << c.scrambled.toStdString();
    }
}

TEST(ScrambleAccessCode, SettingsDefaultsAgreeWithFixedConstants)
{
    core::LocalSettings unset; // no key in the settings: the built-in constants
    EXPECT_EQ(components::ScrambleAccessCode(unset, QStringLiteral("demo")), QStringLiteral("5C8BB9629F"));

    core::LocalSettings own;
    own.scramblerKey = QStringLiteral("ABCDEFGHIJKLM");
    own.scramblerStart = 0x21;
    own.scramblerModulus = 256;
    EXPECT_EQ(components::ScrambleAccessCode(own, QStringLiteral("demo")),
              ScrambleAccessCode(QStringLiteral("E"), own.scramblerKey, QStringLiteral("demo"), 0x21, 256));
    EXPECT_NE(components::ScrambleAccessCode(own, QStringLiteral("demo")), QStringLiteral("5C8BB9629F"));
}

TEST(ScrambleAccessCode, EmptyCodeGivesStartValueAlone)
{
    EXPECT_EQ(E(QString()), QStringLiteral("5C"));
    EXPECT_EQ(E(QString(), 0xA7), QStringLiteral("A7"));
    EXPECT_EQ(D(QStringLiteral("5C")), QString());
}

TEST(ScrambleAccessCode, SmallValueIsBlankAndDigitAndUnscrambles)
{
    // '1' after "ab": 0x31 + 0x11 = 0x42, xor 'D' (0x44) = 0x06, written " 6".
    const QString text = QStringLiteral("ab1x");
    const QString s = E(text);
    ASSERT_EQ(s.size(), 2 + 2 * text.size());
    EXPECT_EQ(s.left(8), QStringLiteral("5CF611 6"));
    EXPECT_EQ(D(s), text); // the blank is trimmed before the pair is read
    EXPECT_EQ(D(QStringLiteral("5CF611 6")), QStringLiteral("ab1"));
}

TEST(ScrambleAccessCode, KeyCyclesFromItsFirstLetter)
{
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOP"); // 16 characters, key of 13
    const QString s = E(text);
    ASSERT_EQ(s.size(), 2 + 2 * 16);
    // The 14th character continues from the 13th value with the key's first
    // letter: the same as scrambling it alone with that value as start.
    const int r13 = s.mid(2 + 12 * 2, 2).trimmed().toInt(nullptr, 16);
    const QString alone = E(text.mid(13, 1), r13);
    EXPECT_EQ(s.mid(2 + 13 * 2, 2), alone.mid(2, 2));
    EXPECT_EQ(D(s), text);
}

TEST(ScrambleAccessCode, RoundTripOverManyTexts)
{
    QStringList texts = test::hostileInputs();
    QRandomGenerator rng(20260302);
    for (int n = 0; n < 300; ++n) {
        QString t;
        const int len = int(rng.bounded(0, 40));
        for (int i = 0; i < len; ++i)
            t += components::windows1252Char(int(rng.bounded(1, 256)));
        texts.append(t);
    }
    int inPage = 0;
    for (const QString& t : texts) {
        const QString s = E(t);
        if (!inCodePage(t)) {
            EXPECT_TRUE(s.isEmpty()) << "text outside Windows-1252 must be refused";
            continue;
        }
        ++inPage;
        ASSERT_EQ(s.size(), 2 + 2 * t.size());
        EXPECT_EQ(D(s), t) << t.toStdString();
        EXPECT_EQ(E(t), s) << "the same text always gives the same output";
        for (int start : {0x10, 0xFF})
            EXPECT_EQ(D(E(t, start)), t);
    }
    EXPECT_GT(inPage, 300);
}

TEST(ScrambleAccessCode, OtherModesAndBadInputGiveEmpty)
{
    for (const QString& mode : {QString(), QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("X"),
                                QStringLiteral("ED"), QStringLiteral(" E")})
        EXPECT_TRUE(ScrambleAccessCode(mode, kKey, QStringLiteral("demo"), kStart, kModulus).isEmpty())
            << mode.toStdString();

    // Outside Windows-1252: a CJK letter, 'Ā', and the control 0x80 whose code is '€'.
    for (const QString& outside : {QStringLiteral("caf\u00E9 \u6771"), QStringLiteral("\u0100"),
                                   QStringLiteral("\u0080"), QStringLiteral("\u009F")})
        EXPECT_TRUE(E(outside).isEmpty()) << outside.toStdString();
    EXPECT_TRUE(
        ScrambleAccessCode(QStringLiteral("E"), QStringLiteral("K\u0100"), QStringLiteral("demo"), kStart, kModulus)
            .isEmpty());
    EXPECT_TRUE(ScrambleAccessCode(QStringLiteral("E"), QString(), QStringLiteral("demo"), kStart, kModulus).isEmpty());
    EXPECT_TRUE(ScrambleAccessCode(QStringLiteral("E"), kKey, QStringLiteral("demo"), kStart, 0).isEmpty());
    EXPECT_TRUE(ScrambleAccessCode(QStringLiteral("E"), kKey, QStringLiteral("demo"), 256, kModulus).isEmpty());

    for (const QString& bad : {QString(), QStringLiteral("5"), QStringLiteral("5C8"), QStringLiteral("5CZZ"),
                               QStringLiteral("5C  "), QStringLiteral("5C-1")})
        EXPECT_TRUE(D(bad).isEmpty()) << bad.toStdString();
}
