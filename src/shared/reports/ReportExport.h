#pragma once

// Exports of a rendered report: the text of its paragraphs and the cells of its
// tables, laid out on a grid, written as a spreadsheet (.xlsx) or as rich text.

#include <QByteArray>
#include <QList>
#include <QString>

class QTextDocument;

namespace shared::reports {

struct ExportCell {
    int row = 0;
    int column = 0;
    QString text;
    bool figure = false; // laid out right-aligned, as the reports lay out quantities and amounts
};

// The document's text on a grid: each line of a paragraph is one row (a heading's
// lines broken with <br/> too), a table its rows and columns; the lines of a cell
// are joined with '\n'.
QList<ExportCell> exportGrid(const QTextDocument& doc);

// True for a cell text the spreadsheet gets as a number: amounts ("1,234.50"),
// and whole numbers of a figure cell (a quantity); codes and record numbers
// ("1001", "000101", "260140") stay text.
bool exportAsNumber(const QString& text, bool figure);

// Each returns false when the file could not be written, with the reason in `why`.
bool writeXlsx(const QTextDocument& doc, const QString& path, const QString& sheetName, QString* why = nullptr);
bool writeRtf(const QTextDocument& doc, const QString& path, QString* why = nullptr);
bool writeBytes(const QByteArray& bytes, const QString& path, QString* why = nullptr);

} // namespace shared::reports
