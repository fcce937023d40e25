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

class QTableWidget;

namespace workbench {

// A value as the clinical record's grids show it: dates "mm/dd/yyyy" with
// "hh:mm:ss AM/PM" when they carry a time, whole numbers without decimals,
// Null as the empty text.
QString ResultValueText(const QVariant& value);

// Clears the grid and lays it out: the headers of the format string in row 0,
// one empty data row, the widths (in twips: extraTwips[c - 1] for column c).
void SetUpResultGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips);

// Writes the records from row 1 on, one row each, column c + 1 from fields[c]
// (an empty field name leaves its column empty). Answers the records written.
int FillResultGrid(QTableWidget* grid, db::Recordset& rs, const QStringList& fields);

// The text of a cell, empty where there is none.
QString ResultCell(const QTableWidget* grid, int row, int column);

} // namespace workbench
