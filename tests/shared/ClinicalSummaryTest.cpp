#include "shared/ClinicalSummary.h"
#include "shared/TextHelpers.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

using shared::ClinicalRun;
using shared::ClinicalSummary;

namespace {

constexpr qint32 kBlue = 0xFF0000; // a Windows colour: blue in the high byte
constexpr qint32 kRed = 0x0000FF;

struct Fragment {
    QString text;
    QTextCharFormat format;
};

QList<Fragment> fragments(const QTextDocument& doc)
{
    QList<Fragment> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out.append({it.fragment().text(), it.fragment().charFormat()});
    return out;
}

TEST(ClinicalSummaryTest, WindowsColoursAreBlueGreenRed)
{
    EXPECT_EQ(shared::fromWindowsColour(kBlue), QColor(0, 0, 255));
    EXPECT_EQ(shared::fromWindowsColour(kRed), QColor(255, 0, 0));
    EXPECT_EQ(shared::fromWindowsColour(0x008000), QColor(0, 128, 0));
    EXPECT_EQ(shared::fromWindowsColour(0), QColor(0, 0, 0));
}

TEST(ClinicalSummaryTest, RunsAreKeptInOrderWhetherPrependedOrNot)
{
    ClinicalSummary summary;
    summary.AppendClinicalText(shared::PadRight(QStringLiteral("Diagnosis"), 15, 1), 9, QStringLiteral("Courier New"),
                               0, false, false);
    summary.AppendClinicalText(QStringLiteral("CKD STAGE 5\n"), 10, QStringLiteral("Arial"), kBlue, true, true);
    ASSERT_EQ(summary.runs().size(), 2);
    EXPECT_EQ(summary.runs()[0],
              (ClinicalRun{QStringLiteral("Diagnosis      "), 9, QStringLiteral("Courier New"), 0, false}));
    EXPECT_EQ(summary.runs()[1],
              (ClinicalRun{QStringLiteral("CKD STAGE 5\n"), 10, QStringLiteral("Arial"), kBlue, true}));
    EXPECT_EQ(summary.plainText(), QStringLiteral("Diagnosis      CKD STAGE 5\n"));
}

TEST(ClinicalSummaryTest, WrittenRunsKeepTheirOwnFormat)
{
    QTextDocument doc;
    QTextCursor box(&doc);
    box.insertText(QStringLiteral("old summary"));

    ClinicalSummary summary;
    summary.AppendClinicalText(QStringLiteral("Allergies: "), 9, QStringLiteral("Courier New"), kBlue, false, false);
    summary.AppendClinicalText(QStringLiteral("NONE"), 12, QStringLiteral("Arial"), kRed, true, false);
    summary.writeTo(box);

    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Allergies: NONE"));
    const QList<Fragment> f = fragments(doc);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].text, QStringLiteral("Allergies: "));
    EXPECT_EQ(f[0].format.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(f[0].format.fontFamilies().toStringList(), QStringList{QStringLiteral("Courier New")});
    EXPECT_EQ(f[0].format.fontPointSize(), 9);
    EXPECT_FALSE(f[0].format.fontItalic());
    EXPECT_EQ(f[1].text, QStringLiteral("NONE"));
    EXPECT_EQ(f[1].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(f[1].format.fontPointSize(), 12);
    EXPECT_TRUE(f[1].format.fontItalic());
}

TEST(ClinicalSummaryTest, AppendOnABoxReplacesTheSelection)
{
    QTextDocument doc;
    QTextCursor box(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    box.insertText(QStringLiteral("AB"), bold);

    // Nothing selected: prepend inserts at the caret as an append does.
    shared::AppendClinicalText(box, QStringLiteral("C"), 9, QStringLiteral("Arial"), 0, false, true);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("ABC"));
    EXPECT_EQ(box.position(), 3);
    EXPECT_EQ(box.charFormat().fontWeight(), QFont::Bold); // bold stays as the box has it at the caret

    box.setPosition(0);
    box.setPosition(2, QTextCursor::KeepAnchor); // "AB" selected
    shared::AppendClinicalText(box, QStringLiteral("X"), 9, QStringLiteral("Arial"), kRed, true, true);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("XABC"));

    box.setPosition(0);
    box.setPosition(1, QTextCursor::KeepAnchor); // "X" selected
    shared::AppendClinicalText(box, QStringLiteral("Y\r\nZ"), 9, QStringLiteral("Arial"), kRed, false, false);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("XY\nZABC"));
}

} // namespace
