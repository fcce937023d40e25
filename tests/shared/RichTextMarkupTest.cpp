#include "shared/RichTextMarkup.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The plain text of a few interpretations: paragraphs, escapes, header groups
// and unknown control words.
TEST(RichTextMarkup, TextOfInterpretations)
{
    struct Case {
        const char* markup;
        const char* plain;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 \b FINDINGS:\b0\par Clear lungs.\par})",
         "FINDINGS:\nClear lungs."},
        {R"({\rtf1{\colortbl;\red255\green0\blue0;}\cf1 Red\cf0  text\line next\tab end})", "Red text\nnext\tend"},
        {R"({\rtf1 Ni\'f1o \{brace\} back\\slash \u8364?uro})", "Niño {brace} back\\slash €uro"},
        {R"({\rtf1{\*\generator Riched20;}\viewkind4\uc1\pard\lang1033 Kept\par})", "Kept"},
        {"Not markup: shown {as} it \\stands", "Not markup: shown {as} it \\stands"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::RichTextToPlain(QString::fromUtf8(c.markup)), QString::fromUtf8(c.plain)) << c.markup;
}

// Bold, italic, underline and size reach the formatted text; texts are escaped.
TEST(RichTextMarkup, FormatsInTheDocument)
{
    QTextDocument doc;
    doc.setHtml(shared::RichTextToHtml(QString::fromUtf8(
        R"({\rtf1\fs20 \b Bold\b0  \i Italic\i0  \ul Under\ulnone  \fs28 Big\fs20  <b>x</b>\par Second})")));
    ASSERT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(doc.firstBlock().text(), QStringLiteral("Bold Italic Under Big <b>x</b>"));
    EXPECT_EQ(doc.lastBlock().text(), QStringLiteral("Second"));
    auto formatAt = [&](const QString& word) {
        for (auto it = doc.firstBlock().begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(word))
                return it.fragment().charFormat();
        return QTextCharFormat();
    };
    EXPECT_EQ(formatAt("Bold").fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatAt("Italic").fontWeight() == QFont::Bold);
    EXPECT_TRUE(formatAt("Italic").fontItalic());
    EXPECT_TRUE(formatAt("Under").fontUnderline());
    EXPECT_DOUBLE_EQ(formatAt("Big").fontPointSize(), 14.0);
    EXPECT_DOUBLE_EQ(formatAt("Bold").fontPointSize(), 10.0);
}

} // namespace
