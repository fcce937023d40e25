#include "shared/reports/ReportExport.h"

#include "core/Money.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <map>
#include <xlsxwriter.h>

namespace shared::reports {

QList<ExportCell> exportGrid(const QTextDocument& doc)
{
    QList<ExportCell> cells;
    int nextRow = 0;
    QTextTable* table = nullptr;
    int tableBase = 0;
    std::map<std::pair<int, int>, qsizetype> at; // (row, column) -> index in cells, for cells of several blocks
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextTable* t = QTextCursor(b).currentTable();
        if (t != table) {
            if (table)
                nextRow = tableBase + table->rows();
            table = t;
            tableBase = nextRow;
        }
        const QString text = b.text().trimmed();
        if (t) {
            const QTextTableCell cell = t->cellAt(b.position());
            const auto key = std::make_pair(tableBase + cell.row(), cell.column());
            auto it = at.find(key);
            if (it == at.end()) {
                if (!text.isEmpty()) {
                    at[key] = cells.size();
                    cells.append({key.first, key.second, text});
                }
            } else if (!text.isEmpty()) {
                cells[it->second].text += u'\n' + text;
            }
        } else if (!text.isEmpty()) {
            cells.append({nextRow++, 0, text});
        }
    }
    return cells;
}

bool exportAsNumber(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d+$|^-?\\d+\\.\\d+$|^-?(0|[1-9]\\d{0,4})$"));
    return number.match(text).hasMatch();
}

bool writeXlsx(const QTextDocument& doc, const QString& path, const QString& sheetName)
{
    if (path.isEmpty())
        return false;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        return false;
    QString name = sheetName.left(31);
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    name.replace(bad, QStringLiteral(" "));
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Report");
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.toUtf8().constData());
    lxw_format* money = workbook_add_format(book);
    format_set_num_format(money, "#,##0.00");
    for (const ExportCell& c : exportGrid(doc)) {
        if (exportAsNumber(c.text)) {
            if (const auto m = core::Money::fromString(c.text)) {
                worksheet_write_number(sheet, lxw_row_t(c.row), lxw_col_t(c.column), m->toString().toDouble(),
                                       c.text.contains(u'.') ? money : nullptr);
                continue;
            }
        }
        worksheet_write_string(sheet, lxw_row_t(c.row), lxw_col_t(c.column), c.text.toUtf8().constData(), nullptr);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

namespace {

QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

} // namespace

bool writeRtf(const QTextDocument& doc, const QString& path)
{
    const QList<ExportCell> cells = exportGrid(doc);
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs18\n";
    // Rows in order; a row with more than one column is written as a table row.
    std::map<int, std::map<int, QString>> rows;
    for (const ExportCell& c : cells)
        rows[c.row][c.column] = c.text;
    for (const auto& [row, columns] : rows) {
        const int count = columns.rbegin()->first + 1;
        if (count == 1) {
            rtf += "\\pard " + rtfText(columns.begin()->second) + "\\par\n";
            continue;
        }
        rtf += "\\trowd";
        const int width = 9600 / count;
        for (int c = 1; c <= count; ++c)
            rtf += "\\cellx" + QByteArray::number(c * width);
        rtf += '\n';
        for (int c = 0; c < count; ++c) {
            const auto it = columns.find(c);
            rtf += "\\pard\\intbl " + (it == columns.end() ? QByteArray() : rtfText(it->second)) + "\\cell";
        }
        rtf += "\\row\n";
    }
    rtf += "}\n";
    return writeBytes(rtf, path);
}

bool writeBytes(const QByteArray& bytes, const QString& path)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace shared::reports
