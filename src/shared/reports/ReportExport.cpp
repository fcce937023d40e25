#include "shared/reports/ReportExport.h"

#include "core/Money.h"

#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <map>
#include <type_traits>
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
        // A <br/> breaks a block into lines with U+2028.
        QStringList lines;
        for (const QString& line : b.text().split(QChar::LineSeparator)) {
            const QString text = line.trimmed();
            if (!text.isEmpty())
                lines.append(text);
        }
        if (lines.isEmpty())
            continue;
        const bool figure = (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignRight;
        if (t) {
            const QTextTableCell cell = t->cellAt(b.position());
            const auto key = std::make_pair(tableBase + cell.row(), cell.column());
            const QString text = lines.join(u'\n');
            auto it = at.find(key);
            if (it == at.end()) {
                at[key] = cells.size();
                cells.append({key.first, key.second, text, figure});
            } else {
                cells[it->second].text += u'\n' + text;
                cells[it->second].figure = false;
            }
        } else {
            for (const QString& text : lines)
                cells.append({nextRow++, 0, text, figure});
        }
    }
    return cells;
}

bool exportAsNumber(const QString& text, bool figure)
{
    static const QRegularExpression amount(QStringLiteral("^-?\\d{1,3}(,\\d{3})*\\.\\d+$|^-?\\d+\\.\\d+$"));
    static const QRegularExpression count(QStringLiteral("^-?(0|[1-9]\\d{0,4})$"));
    return amount.match(text).hasMatch() || (figure && count.match(text).hasMatch());
}

namespace {

// libxlsxwriter (with zlib's zip writer and OpenSSL below it) is loaded on the first export, not
// at every start of the program.
struct Xlsx {
    decltype(&::workbook_new) workbookNew = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::workbook_add_format) addFormat = nullptr;
    decltype(&::format_set_num_format) setNumFormat = nullptr;
    decltype(&::format_set_text_wrap) setTextWrap = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::workbook_close) close = nullptr;
    decltype(&::lxw_strerror) strerror = nullptr;
    QString fault;

    static const Xlsx& get()
    {
        static const Xlsx x = load();
        return x;
    }

private:
    static Xlsx load()
    {
        Xlsx x;
        QLibrary lib(QStringLiteral("xlsxwriter"), 4);
        if (!lib.load()) {
            x.fault = lib.errorString();
            return x;
        }
        const auto resolve = [&lib, &x](auto& to, const char* name) {
            to = reinterpret_cast<std::remove_reference_t<decltype(to)>>(lib.resolve(name));
            if (!to && x.fault.isEmpty())
                x.fault = lib.errorString();
        };
        resolve(x.workbookNew, "workbook_new");
        resolve(x.addWorksheet, "workbook_add_worksheet");
        resolve(x.addFormat, "workbook_add_format");
        resolve(x.setNumFormat, "format_set_num_format");
        resolve(x.setTextWrap, "format_set_text_wrap");
        resolve(x.writeNumber, "worksheet_write_number");
        resolve(x.writeString, "worksheet_write_string");
        resolve(x.close, "workbook_close");
        resolve(x.strerror, "lxw_strerror");
        return x; // the library stays loaded for the rest of the run
    }
};

} // namespace

bool writeXlsx(const QTextDocument& doc, const QString& path, const QString& sheetName, QString* why)
{
    if (path.isEmpty())
        return false;
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The workbook is made in a folder of its own, then written to the path as one file.
    QTemporaryDir work;
    if (!work.isValid())
        return fail(work.errorString());
    const Xlsx& x = Xlsx::get();
    if (!x.fault.isEmpty())
        return fail(x.fault);
    const QString made = work.filePath(QStringLiteral("export.xlsx"));
    const QByteArray file = QFile::encodeName(made);
    lxw_workbook* book = x.workbookNew(file.constData());
    if (!book)
        return fail(QStringLiteral("The workbook could not be made."));
    QString name = sheetName.left(31);
    static const QRegularExpression bad(QStringLiteral("[\\[\\]:*?/\\\\]"));
    name.replace(bad, QStringLiteral(" "));
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Report");
    lxw_worksheet* sheet = x.addWorksheet(book, name.toUtf8().constData());
    lxw_format* money = x.addFormat(book);
    x.setNumFormat(money, "#,##0.00");
    lxw_format* lines = x.addFormat(book);
    x.setTextWrap(lines);
    for (const ExportCell& c : exportGrid(doc)) {
        if (exportAsNumber(c.text, c.figure)) {
            if (const auto m = core::Money::fromString(c.text)) {
                x.writeNumber(sheet, lxw_row_t(c.row), lxw_col_t(c.column), m->toString().toDouble(),
                              c.text.contains(u'.') ? money : nullptr);
                continue;
            }
        }
        x.writeString(sheet, lxw_row_t(c.row), lxw_col_t(c.column), c.text.toUtf8().constData(),
                      c.text.contains(u'\n') ? lines : nullptr);
    }
    if (const lxw_error error = x.close(book); error != LXW_NO_ERROR)
        return fail(QString::fromUtf8(x.strerror(error)));
    QFile result(made);
    if (!result.open(QIODevice::ReadOnly))
        return fail(result.errorString());
    return writeBytes(result.readAll(), path, why);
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

bool writeRtf(const QTextDocument& doc, const QString& path, QString* why)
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
    return writeBytes(rtf, path, why);
}

bool writeBytes(const QByteArray& bytes, const QString& path, QString* why)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && why)
        *why = file.errorString();
    return written;
}

} // namespace shared::reports
