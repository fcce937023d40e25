// The grid operations that the windows carry beside their editors: adding and
// deleting columns and rows of a cell-edited grid, and the charge grid's
// older box placement and row step.

#include "support/ScriptedMessages.h"
#include "ui/CellEditor.h"
#include "ui/EntryGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

struct EditedGrid {
    QTableWidget grid{3, 4};
    QLineEdit* box = new QLineEdit(&grid);
    QCheckBox* autoReturn = new QCheckBox(&grid);
    ui::CellEditor* editor = new ui::CellEditor(&grid, box, autoReturn);
    test::ScriptedMessages messages;

    EditedGrid() { grid.setCurrentCell(1, 1); }
    QString text(int row, int column) const
    {
        const QTableWidgetItem* item = grid.item(row, column);
        return item ? item->text() : QString();
    }
};

TEST(GridOperations, AddedColumnsAndRowsBecomeCurrentWithTheirCaptions)
{
    EditedGrid g;
    g.editor->AddGridColumn();
    EXPECT_EQ(g.grid.columnCount(), 5);
    EXPECT_EQ(g.text(0, 4), QStringLiteral("Col  4"));
    EXPECT_EQ(g.grid.currentRow(), 1);
    EXPECT_EQ(g.grid.currentColumn(), 4);

    g.editor->AddGridRow();
    EXPECT_EQ(g.grid.rowCount(), 4);
    EXPECT_EQ(g.text(3, 0), QStringLiteral("Row  3"));
    EXPECT_EQ(g.grid.currentRow(), 3);
    EXPECT_EQ(g.grid.currentColumn(), 4);
}

TEST(GridOperations, DeletingAColumnAsksOnlyWhenItHoldsData)
{
    EditedGrid g;
    g.grid.setItem(0, 3, new QTableWidgetItem(QStringLiteral("caption only")));
    g.grid.setCurrentCell(2, 3);
    g.editor->DeleteGridColumn(g.messages, &g.grid);
    EXPECT_TRUE(g.messages.shown().isEmpty()); // a caption is no data
    EXPECT_EQ(g.grid.columnCount(), 3);
    EXPECT_EQ(g.grid.currentColumn(), 2); // the one before became current

    g.editor->setCellText(2, 2, QStringLiteral("120/80"));
    g.messages.answer(ui::Answer::No);
    g.editor->DeleteGridColumn(g.messages, &g.grid);
    ASSERT_EQ(g.messages.shown().size(), 1);
    EXPECT_EQ(g.messages.last().text, QStringLiteral("There is data in Col 2 ! Delete anyway?"));
    EXPECT_EQ(g.messages.last().title, QStringLiteral("Delete Column!"));
    EXPECT_EQ(g.messages.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(g.grid.columnCount(), 3); // No keeps it
    g.messages.answer(ui::Answer::Yes);
    g.editor->DeleteGridColumn(g.messages, &g.grid);
    EXPECT_EQ(g.grid.columnCount(), 2);
    // Fewer than 3 columns: nothing happens.
    g.editor->DeleteGridColumn(g.messages, &g.grid);
    EXPECT_EQ(g.grid.columnCount(), 2);
    EXPECT_EQ(g.messages.shown().size(), 2);
}

TEST(GridOperations, OlderBoxPlacementAndDoctorRowStep)
{
    ui::EntryGridModel m;
    m.reset({}, 11);
    for (int i = 0; i < 10; ++i)
        m.AddRowDoctor();
    EXPECT_EQ(m.rows(), 12);
    EXPECT_EQ(m.cell(11, 0), QStringLiteral("11"));

    // The short code prompt, over the cell asked for even in a long grid.
    m.PutTextBoxReturn(1, 11);
    EXPECT_EQ(m.message, QStringLiteral("Type the Charging Code..(See Department Codes for the list)"));
    EXPECT_TRUE(m.box.visible);
    EXPECT_EQ(m.box.row, 11);
    EXPECT_EQ(m.box.col, 1);
    // A skipped column keeps the box where it was, as PutTextBox does.
    m.SkipColumns = {0, 3, 0, 0, 0, 0, 0, 0};
    m.PutTextBoxReturn(3, 5);
    EXPECT_EQ(m.box.row, 11);
    EXPECT_EQ(m.box.col, 1);
}

} // namespace
