#pragma once

// Helpers of the machine window tests: the rows a list grid shows and a click
// on one of them.

#include "flowsheet/RecordGrid.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

namespace flowtest {

// The texts of one column of the grid, row by row.
inline QStringList column(const QTableWidget* grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << flowsheet::gridText(grid, r, c);
    return out;
}

// The header texts of the shown columns (the fixed column 0 left out).
inline QStringList headers(const QTableWidget* grid)
{
    QStringList out;
    for (int c = 1; c < grid->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// The row whose column `c` reads `text`; -1 when none does.
inline int rowOf(const QTableWidget* grid, const QString& text, int c = 1)
{
    return int(column(grid, c).indexOf(text));
}

// Clicks a row of the grid with the mouse (the grid must be shown).
inline void clickRow(QTableWidget* grid, int row, bool doubleClick = false)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    if (doubleClick) {
        // A double click is a click followed by a double-click event, as a real one arrives.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
}

} // namespace flowtest
