#pragma once

// The list grids of the machine windows: a fixed column 0 followed by the
// columns of the last query, the query's column names as the header row.

#include <QList>

class QTableWidget;
class QWidget;

namespace db {
class Recordset;
}

namespace flowsheet {

// Twips to pixels at 96 dots per inch.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A read-only grid that selects whole rows, with no row numbers.
QTableWidget* newRecordGrid(QWidget* parent);

// Sets the column widths in twips; a width of 0 hides the column.
void setGridWidths(QTableWidget* grid, const QList<int>& twips);

// Fills the grid with the rows (a Null shows as empty text) behind the fixed
// column, the current row the first; no rows empties it.
void fillRecordGrid(QTableWidget* grid, const db::Recordset& rows);

// The text of a cell; empty outside the grid.
QString gridText(const QTableWidget* grid, int row, int column);

} // namespace flowsheet
