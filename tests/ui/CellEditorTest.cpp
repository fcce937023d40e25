#include "ui/CellEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A grid of the treatment sheet's shape (11 x 8, captions in row 0) with its
// box and check box, or of the summary of medicines' configuration.
struct EditorWindow {
    QWidget window;
    QTableWidget* grid = new QTableWidget(11, 8);
    QLineEdit* box = new QLineEdit;
    QCheckBox* autoReturn = new QCheckBox(QStringLiteral("Auto Return to Col. 1"));
    ui::CellEditor* editor = nullptr;

    explicit EditorWindow(ui::CellEditorOptions options = {})
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(autoReturn);
        for (int c = 0; c < 8; ++c)
            grid->setItem(0, c, new QTableWidgetItem(QStringLiteral("C%1").arg(c)));
        autoReturn->setChecked(true);
        editor = new ui::CellEditor(grid, box, autoReturn, options);
        window.resize(900, 500);
        window.show();
        grid->setCurrentCell(1, 0);
    }

    QWidget* target() const { return editor->editing() ? static_cast<QWidget*>(box) : grid; }
    QPoint cellCentre(int row, int column) const
    {
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    // Plays keys and clicks: characters are typed, {Name} is a key or a click.
    void play(const QString& steps)
    {
        static const QRegularExpression token(QStringLiteral("\\{([A-Za-z0-9]+)(?: (\\d+) (\\d+))?\\}|(.)"));
        auto it = token.globalMatch(steps);
        while (it.hasNext()) {
            const auto m = it.next();
            if (!m.captured(4).isEmpty()) {
                QTest::keyClicks(target(), m.captured(4));
                continue;
            }
            const QString name = m.captured(1);
            if (name == QLatin1String("Click") || name == QLatin1String("RClick")) {
                const QPoint at = cellCentre(m.captured(2).toInt(), m.captured(3).toInt());
                QTest::mouseClick(grid->viewport(), name == QLatin1String("Click") ? Qt::LeftButton : Qt::RightButton,
                                  {}, at);
                continue;
            }
            static const QHash<QString, Qt::Key> keys{
                {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},     {"Left", Qt::Key_Left},
                {"Right", Qt::Key_Right},  {"Up", Qt::Key_Up},          {"Down", Qt::Key_Down},
                {"F2", Qt::Key_F2},        {"Back", Qt::Key_Backspace}, {"Home", Qt::Key_Home}};
            QTest::keyClick(target(), keys.value(name));
        }
    }
};

struct KeyCase {
    const char* name;
    int row, column;  // the current cell before the keys
    const char* text; // its text before the keys
    bool autoReturn;
    const char* keys;
    int atRow, atColumn; // the current cell after them
    const char* cell;    // the text of the first cell afterwards
    const char* box;     // the box's text (when editing)
    bool editing;
};

const KeyCase kCases[] = {
    {"EnterCommitsAndReturnsToColumnZero", 1, 7, "", true, "120{Enter}", 2, 0, "120", "", false},
    {"EnterWithoutAutoReturnStaysInTheLastColumn", 1, 7, "", false, "120{Enter}", 2, 7, "120", "", false},
    {"EnterOnTheLastCellStays", 10, 7, "", true, "5{Enter}", 10, 7, "5", "", false},
    {"EnterWhileBrowsingMovesRight", 3, 2, "x", true, "{Enter}", 3, 3, "x", "", false},
    {"RightAtTheEndOfTheLastColumnGoesToColumnOne", 1, 7, "", true, "9{Right}", 2, 1, "9", "", false},
    {"LeftAtTheStartOfColumnOneGoesToTheRowAbove", 2, 1, "", true, "{F2}{Left}", 1, 7, "", "", false},
    {"LeftAtTheStartOfColumnTwoGoesLeft", 2, 2, "", true, "{F2}{Left}", 2, 1, "", "", false},
    {"LeftOnRowOneColumnOneDoesNotMove", 1, 1, "", true, "{F2}{Left}", 1, 1, "", "", true},
    {"RightInsideTheTextMovesTheCaretOnly", 1, 2, "120", true, "{F2}{Left}{Right}", 1, 2, "120", "120", true},
    {"LeftAfterTheFirstCharacterMovesTheCaretOnly", 1, 2, "120", true, "{F2}{Home}{Right}{Left}", 1, 2, "120", "120",
     true},
    {"UpOnRowOneDoesNotMove", 1, 3, "", true, "{F2}{Up}", 1, 3, "", "", true},
    {"UpMovesOneRow", 4, 3, "", true, "7{Up}", 3, 3, "7", "", false},
    {"DownOnTheLastRowDoesNotMove", 10, 3, "", true, "{F2}{Down}", 10, 3, "", "", true},
    {"TypingReplacesTheCell", 1, 2, "120", true, "7", 1, 2, "7", "7", true},
    {"F2EditsTheCellInPlace", 1, 2, "120", true, "{F2}", 1, 2, "120", "120", true},
    {"EscRestoresTheTagAndStaysOpen", 1, 2, "120", true, "{F2}{Back}5{Esc}", 1, 2, "120", "120", true},
    {"AClickKeepsTheMirroredText", 1, 2, "", true, "5%{Click 3 4}", 3, 4, "5%", "", false},
    {"BackspaceOnAnEmptyCellOpensAnEmptyBox", 1, 2, "", true, "{Back}", 1, 2, "", "", true},
    {"BackspaceWhileBrowsingDropsTheLastCharacter", 1, 2, "120", true, "{Back}", 1, 2, "12", "12", true},
    {"EscWhileBrowsingDoesNothing", 1, 2, "120", true, "{Esc}", 1, 2, "120", "", false},
    {"MidWordEditsKeepBoxAndCellEqual", 1, 2, "120", true, "{F2}{Left}{Left}5", 1, 2, "1520", "1520", true},
    {"AFullBoxKeepsTwentyCharacters", 1, 2, "", true, "abcdefghijklmnopqrstu", 1, 2, "abcdefghijklmnopqrst",
     "abcdefghijklmnopqrst", true},
    {"RightClickOnTheCaptionSelectsRowOne", 5, 5, "", true, "{RClick 0 3}", 1, 3, "", "", false},
    {"RightClickOnTheCaptionOfColumnZeroSelectsColumnOne", 5, 5, "", true, "{RClick 0 0}", 1, 1, "", "", false},
    {"RightClickOnColumnZeroSelectsColumnOne", 5, 5, "", true, "{RClick 4 0}", 4, 1, "", "", false},
    {"RightClickOnACellOnlyClosesTheBox", 5, 5, "", true, "{F2}{RClick 4 3}", 5, 5, "", "", false},
};

class CellEditorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CellEditorKeys, CellBoxCurrentCellAndState)
{
    const KeyCase& c = GetParam();
    EditorWindow w;
    w.autoReturn->setChecked(c.autoReturn);
    w.editor->setCellText(c.row, c.column, QString::fromUtf8(c.text));
    w.grid->setCurrentCell(c.row == 1 ? 2 : 1, 0);
    w.grid->setCurrentCell(c.row, c.column);
    w.play(QString::fromUtf8(c.keys));

    EXPECT_EQ(w.grid->currentRow(), c.atRow);
    EXPECT_EQ(w.grid->currentColumn(), c.atColumn);
    EXPECT_EQ(w.editor->cellText(c.row, c.column), QString::fromUtf8(c.cell));
    EXPECT_EQ(w.editor->editing(), c.editing);
    if (c.editing)
        EXPECT_EQ(w.box->text(), QString::fromUtf8(c.box));
}

INSTANTIATE_TEST_SUITE_P(Sequences, CellEditorKeys, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellEditor, TheBoxLiesOverTheCurrentCellAndTheTagIsItsEntryText)
{
    EditorWindow w;
    w.editor->setCellText(2, 3, QStringLiteral("140/90"));
    w.grid->setCurrentCell(2, 3);
    EXPECT_EQ(w.editor->tag(), QStringLiteral("140/90"));
    w.play(QStringLiteral("{F2}"));
    EXPECT_EQ(w.box->geometry(), w.grid->visualRect(w.grid->model()->index(2, 3)));
    EXPECT_EQ(w.box->cursorPosition(), 6);
    EXPECT_EQ(w.box->maxLength(), 20);
}

TEST(CellEditor, TheCaptionRowIsNeverCurrent)
{
    EditorWindow w;
    w.grid->setCurrentCell(0, 4);
    EXPECT_EQ(w.grid->currentRow(), 1);
    EXPECT_EQ(w.grid->currentColumn(), 4);
}

TEST(CellEditor, TheSummaryOfMedicinesSkipsColumnThreeAndReturnsToColumnTwo)
{
    ui::CellEditorOptions options;
    options.skippedColumn = 3;
    options.autoReturnColumn = 2;
    options.showAutoReturn = false;
    options.enteringColour = QColor(0xFF, 0xFF, 0xC0);
    EditorWindow w(options);
    EXPECT_TRUE(w.autoReturn->isHidden());

    w.grid->setCurrentCell(2, 2);
    w.play(QStringLiteral("1{Enter}"));
    EXPECT_EQ(w.grid->currentColumn(), 4);
    w.grid->setCurrentCell(2, 3);
    EXPECT_EQ(w.grid->currentColumn(), 4);
    EXPECT_EQ(w.grid->item(2, 4)->background().color(), QColor(0xFF, 0xFF, 0xC0));

    w.grid->setCurrentCell(2, 7);
    w.play(QStringLiteral("x{Enter}"));
    EXPECT_EQ(w.grid->currentRow(), 3);
    EXPECT_EQ(w.grid->currentColumn(), 2);
    EXPECT_EQ(w.grid->item(2, 4)->background(), QBrush()); // the cell left is repainted
}

TEST(CellEditor, TheCheckBoxHandsTheFocusBackToTheGrid)
{
    EditorWindow w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.autoReturn->setFocus();
    w.autoReturn->click();
    EXPECT_FALSE(w.autoReturn->isChecked());
    EXPECT_TRUE(w.grid->hasFocus());
}

TEST(CellEditor, WithTheWindowActiveEnterAndArrowsMoveOneCell)
{
    EditorWindow w;
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.grid->setFocus();
    w.grid->setCurrentCell(1, 0);
    QTest::keyClicks(w.grid, QStringLiteral("0"));
    QTest::keyClicks(w.box, QStringLiteral("8"));
    QTest::keyClick(w.box, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentColumn(), 1);
    QTest::keyClicks(w.grid, QStringLiteral("9"));
    QTest::keyClick(w.box, Qt::Key_Right);
    EXPECT_EQ(w.grid->currentColumn(), 2);
    EXPECT_TRUE(w.grid->hasFocus());
}

} // namespace
