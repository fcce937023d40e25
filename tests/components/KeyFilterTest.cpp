#include "components/keyfilter/KeyFilter.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using components::KeyFilter;
using components::KeyPressFilter;

namespace {

struct KeyCase {
    int key;
    int upper;
    bool digit;
};

TEST(KeyFilterTest, AllUppersAndIsNumber)
{
    const KeyFilter filter;
    const KeyCase cases[] = {
        {'a', 'A', false},   {'z', 'Z', false},   {'A', 'A', false},       {u'ñ', u'Ñ', false}, {u'é', u'É', false},
        {u'Ñ', u'Ñ', false}, {'0', '0', true},    {'9', '9', true},        {'5', '5', true},    {'.', '.', false},
        {'\'', '\'', false}, {'-', '-', false},   {' ', ' ', false},       {0, 0, false},       {8, 8, false},
        {13, 13, false},     {u'ß', u'ß', false}, {0x0663, 0x0663, false}, // an Arabic-Indic digit is no digit 0 to 9
    };
    for (const KeyCase& c : cases) {
        int key = c.key;
        EXPECT_EQ(filter.AllUppers(key), c.upper) << c.key;
        EXPECT_EQ(key, c.key) << "the argument is not changed";
        EXPECT_EQ(filter.IsNumber(key), c.digit) << c.key;
    }
}

TEST(KeyFilterTest, KeyPressFilterRewritesAndDropsTypedKeys)
{
    QLineEdit box;
    const KeyFilter filter;
    KeyPressFilter::install(&box, [&](int key) { return filter.IsNumber(key) ? 0 : filter.AllUppers(key); });

    QTest::keyClicks(&box, QStringLiteral("ab1c2"));
    EXPECT_EQ(box.text(), QStringLiteral("ABC"));
    QTest::keyClick(&box, Qt::Key_Backspace); // control keys reach the box as they are
    EXPECT_EQ(box.text(), QStringLiteral("AB"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.text(), QStringLiteral("AXB"));

    // Characters beyond ASCII arrive as text of an unnamed key.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ñ"));
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.text(), QStringLiteral("AXÑB"));
}

} // namespace
