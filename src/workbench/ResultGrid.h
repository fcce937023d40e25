#pragma once

// The result grid of the clinical record: rebuilt at every load from a format
// string (bar-separated headers, "<" aligning a column left, the first entry
// the blank header of column 0), row 0 the header row, column 0 one twip wide
// and every other column the width of column 0 plus its own amount; records
// fill it in the order read, each in a row of its own.

#include "db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidgetItem;

class QBrush;
class QTableWidget;

namespace workbench {

// A value as the clinical record's grids show it: dates "mm/dd/yyyy" with
// "hh:mm:ss AM/PM" when they carry a time, whole numbers without decimals,
// Null as the empty text.
QString ResultValueText(const QVariant& value);

// Clears the grid and lays it out: the headers of the format string in row 0,
// one empty data row, the widths (in twips: extraTwips[c - 1] for column c).
void SetUpResultGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips);

// SetUpResultGrid and FillResultGrid in one, on the rows read: the cells the grid
// already has are written over rather than made anew (a reload of the same list
// allocates nothing per cell). Without records the grid is as SetUpResultGrid leaves it.
void ShowResultGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips, db::Recordset& rs,
                    const QStringList& fields);

// Runs the read for ShowResultGrid; when it fails the grid is first laid out
// empty, as SetUpResultGrid leaves it, and the error goes on.
template <typename Read>
db::Recordset readForGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips, Read read)
{
    try {
        return read();
    } catch (...) {
        SetUpResultGrid(grid, formatString, extraTwips);
        throw;
    }
}

// The records from the recordset's position on into rows 1 onwards (the grid has
// their rows), field f in column f + 1, as ShowResultGrid writes them; the other
// cells are left as they are.
void WriteResultCells(QTableWidget* grid, db::Recordset& rs);

// Holds a grid's painting and its model's per-cell signals while it is filled;
// the grid repaints once when the batch ends.
class GridBatch {
public:
    explicit GridBatch(QTableWidget* grid);
    ~GridBatch();
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;
    // Puts the item in the cell without the per-cell signal.
    void setItem(int row, int column, QTableWidgetItem* item);

private:
    QTableWidget* grid_;
    bool updates_;
};

// A cell showing the value as ResultValueText gives it, converted when first read.
QTableWidgetItem* ResultValueItem(const QVariant& value);

// Writes the records from row 1 on, one row each, column c + 1 from fields[c]
// (an empty field name leaves its column empty). Answers the records written.
int FillResultGrid(QTableWidget* grid, db::Recordset& rs, const QStringList& fields);

// Gives the cells of a data row that the last fill wrote (columns 1 onwards) the
// back colour, until the next fill; a cell's own colour comes first.
void SetResultRowBrush(QTableWidget* grid, int row, const QBrush& brush);

// The text of a cell, empty where there is none.
QString ResultCell(const QTableWidget* grid, int row, int column);

} // namespace workbench
