#pragma once

// A grid bound to a result, the way the hospital system's list grids show one:
// the result's columns in their order after the grid's fixed columns (result
// column k in grid column firstColumn + k), the result's column names as
// headings, one grid row per result row.

#include <QString>
#include <QStringList>
#include <QVariant>

class QTableWidget;

namespace db {
class Recordset;
}

namespace ui {

// The text a bound grid shows for a value: dates as "MM/dd/yyyy hh:mm AP" (a
// date alone as "MM/dd/yyyy"), Null as empty, anything else as its text.
QString boundCellText(const QVariant& value);

// Gives the grid the result's columns and rows (the columns before firstColumn
// stay, empty). The grid's earlier rows and headings are replaced.
void bindRecordset(QTableWidget* grid, const db::Recordset& rs, int firstColumn);

// The empty layout of a list grid: `headings` (their count is the number of
// columns when `columns` is smaller) and one blank row.
void setEmptyLayout(QTableWidget* grid, const QStringList& headings, int columns);

// Widens every shown column whose contents need more than its width.
void widenToContents(QTableWidget* grid);

// The text of a cell, empty for a cell without an item.
QString cellText(const QTableWidget* grid, int row, int column);

} // namespace ui
