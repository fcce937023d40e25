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
};

// The document's text on a grid: a paragraph is one row, a table its rows and columns.
QList<ExportCell> exportGrid(const QTextDocument& doc);

// True for a cell text the spreadsheet gets as a number: amounts ("1,234.50")
// and small counts; codes and record numbers ("000101", "260140") stay text.
bool exportAsNumber(const QString& text);

// Each returns false when the file could not be written.
bool writeXlsx(const QTextDocument& doc, const QString& path, const QString& sheetName);
bool writeRtf(const QTextDocument& doc, const QString& path);
bool writeBytes(const QByteArray& bytes, const QString& path);

} // namespace shared::reports
