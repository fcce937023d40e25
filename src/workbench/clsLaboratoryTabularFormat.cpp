#include "workbench/clsLaboratoryTabularFormat.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include <array>
#include <cstdio>

namespace workbench {

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kExamHeader = QStringLiteral("             EXAMINATION");

QDate dateOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString text = v.toString().trimmed();
    QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(text.left(10), QStringLiteral("MM/dd/yyyy"));
    return d;
}

} // namespace

QString LabDayText(const QDate& day)
{
    const QDate d = day.isValid() ? day : QDate(1899, 12, 30);
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d.month(), d.day(), d.year() % 100);
    return QString::fromLatin1(buf, n);
}

namespace {

// A sign, then digits with an optional point and more digits, or a point and digits.
bool plainNumber(QStringView s)
{
    auto digit = [&s](qsizetype i) { return s.at(i) >= u'0' && s.at(i) <= u'9'; };
    const qsizetype n = s.size();
    qsizetype i = 0;
    if (i < n && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    const qsizetype whole = i;
    while (i < n && digit(i))
        ++i;
    const bool hasWhole = i > whole;
    if (i < n && s.at(i) == u'.') {
        const qsizetype fraction = ++i;
        while (i < n && digit(i))
            ++i;
        if (!hasWhole && i == fraction)
            return false;
    } else if (!hasWhole) {
        return false;
    }
    return i == n;
}

} // namespace

QString LabResultText(const QVariant& result)
{
    if (result.isNull())
        return {};
    const QString text = result.toString().trimmed();
    const int type = result.metaType().id();
    const bool numeric =
        type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong || plainNumber(text);
    if (!numeric)
        return text;
    QString out = QString::number(result.toDouble(), 'g', 15);
    if (out.startsWith(QStringLiteral("0.")))
        out.remove(0, 1);
    else if (out.startsWith(QStringLiteral("-0.")))
        out.remove(1, 1);
    return out;
}

LabTable BuildLabTable(const LabSpan& span, const QList<LabRecord>& records)
{
    const int maxcol = std::max(0, span.maxcol);
    const int columns = maxcol + 3;
    const int last = columns - 1;
    LabTable t;
    t.widthTwips.fill(0, columns);
    t.widthTwips[0] = 3500;
    t.widthTwips[1] = 2000;
    const QStringList emptyRow(columns, QString());
    if (records.isEmpty()) {
        t.cells.fill(emptyRow, 3);
        return t; // every day column hidden
    }
    t.cells.fill(emptyRow, 2);
    QStringList header = emptyRow; // a copy: appending rows moves the list's rows
    const bool blankDays = LabDayText(span.StartDate) == QStringLiteral("01/01/00");
    for (int c = 2; c <= maxcol + 1; ++c) {
        t.widthTwips[c] = 800;
        if (!blankDays)
            header[c] = LabDayText(span.StartDate.isValid() ? span.StartDate.addDays(c - 2)
                                                            : QDate(1899, 12, 30).addDays(c - 2));
    }
    header[0] = kExamHeader;
    header[1] = QStringLiteral("NORMAL VALUES");
    t.cells[0] = header;

    QString section = records.first().Section;
    bool sectionWritten = false;
    QString previousExam;
    bool haveExam = false; // a row of this section to continue
    for (const LabRecord& r : records) {
        if (r.Section.trimmed() != section.trimmed()) {
            section = r.Section;
            sectionWritten = false;
            // A new section starts its own rows: its first examination never
            // continues the row of the section above.
            haveExam = false;
        }
        int next = t.rowCount() - 1;
        if (!sectionWritten) {
            t.cells[next][0] = r.Section.trimmed();
            t.cells.append(emptyRow);
            ++next;
            sectionWritten = true;
        }
        t.coloured = true;
        const QString day = r.ResultDate.isValid() ? LabDayText(r.ResultDate) : QString();
        const QString value = LabResultText(r.result);
        if (haveExam && r.Exam == previousExam) {
            QStringList& row = t.cells[next - 1];
            row[0] = QLatin1Char(' ') + r.Exam;
            row[1] = r.NormalValue.trimmed();
            for (int c = 2; c <= maxcol + 1; ++c) {
                if (day.isEmpty() || header.at(c) != day)
                    continue;
                row[c] = row.at(c).isEmpty() ? value : row.at(c).trimmed() + QStringLiteral(", ") + value;
            }
        } else {
            previousExam = r.Exam;
            haveExam = true;
            QStringList& row = t.cells[next];
            row[0] = QLatin1Char(' ') + r.Exam;
            row[1] = r.NormalValue;
            row[last] = r.LabExamID;
            for (int c = 2; c <= maxcol + 1; ++c)
                if (!day.isEmpty() && header.at(c) == day)
                    row[c] = value;
            t.cells.append(emptyRow);
        }
    }
    if (t.rowCount() > 2)
        t.cells.removeLast();
    for (int c = 2; c <= last; ++c) {
        bool filled = false;
        for (int row = 1; row < t.rowCount() && !filled; ++row)
            filled = !t.cell(row, c).isEmpty();
        if (!filled)
            t.widthTwips[c] = 0;
    }
    t.widthTwips[last] = 0;
    return t;
}

std::optional<unsigned> SectionColour(const QString& sectionName)
{
    struct Entry {
        const char* name;
        int r, g, b;
    };
    static const Entry table[] = {
        {"BLOOD CHEMISTRY", 255, 192, 192}, {"HEMATOLOGY", 255, 128, 128},          {"SEROLOGY", 255, 128, 0},
        {"HISTOPATHOLOGY", 255, 255, 128},  {"MICBIOLOGY", 128, 255, 128},          {"BLOOD BANK", 128, 255, 255},
        {"VIROLOGY", 128, 128, 255},        {"CLINICAL MICROSCOPY", 255, 128, 255},
    };
    const QString name = sectionName.trimmed();
    for (const Entry& e : table)
        if (name == QLatin1String(e.name))
            return unsigned(e.r) | unsigned(e.g) << 8 | unsigned(e.b) << 16;
    return std::nullopt;
}

QColor WindowsColour(unsigned value)
{
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

LabSpan clsLaboratoryTabularFormat::readSpan() const
{
    LabSpan span;
    db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("STATION"), QStringLiteral("sp_Nurse_GetPatient_LabResult_MaxCol"), {AdmissionNumber.trimmed()});
    if (!rs.eof() && !rs.value(QStringLiteral("maxcol")).isNull()) {
        span.maxcol = std::clamp(rs.value(QStringLiteral("maxcol")).toInt(), 0, 32767);
        span.StartDate = dateOf(rs.value(QStringLiteral("StartDate")));
    }
    return span;
}

QList<LabRecord> clsLaboratoryTabularFormat::readRecords() const
{
    db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_GetPatient_LabResult_NormalValues"),
                                {AdmissionNumber.trimmed()});
    QList<LabRecord> records;
    if (rs.eof())
        return records;
    // The fields by index, found once (a field the result lacks is an error, as by name).
    const QStringList names = {QStringLiteral("Section"),   QStringLiteral("Exam"),       QStringLiteral("NormalValue"),
                               QStringLiteral("LabExamID"), QStringLiteral("ResultDate"), QStringLiteral("result")};
    std::array<int, 6> f{};
    for (int i = 0; i < 6; ++i)
        if ((f[i] = rs.fieldIndex(names.at(i))) < 0)
            (void)rs.value(names.at(i));
    auto text = [&rs](int column) {
        const QVariant v = rs.value(column);
        return v.isNull() ? QString() : v.toString();
    };
    records.reserve(rs.recordCount());
    for (; !rs.eof(); rs.next())
        records.append({text(f[0]), text(f[1]), text(f[2]), text(f[3]), dateOf(rs.value(f[4])), rs.value(f[5])});
    return records;
}

void clsLaboratoryTabularFormat::Load_Results(QTableWidget* gridResult)
{
    const LabSpan span = readSpan();
    ShowLabTable(gridResult, BuildLabTable(span, readRecords()));
}

void ShowLabTable(QTableWidget* grid, const LabTable& table)
{
    grid->setUpdatesEnabled(false);
    grid->clear();
    grid->setColumnCount(table.columnCount());
    grid->setRowCount(table.rowCount());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setVisible(false);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->setWordWrap(false);
    const QBrush fixed = grid->palette().button();
    const QBrush cellColour(WindowsColour(kLabCellColour));
    QFont boldItem;
    boldItem.setBold(true);
    // The view is told once, when the grid is drawn again, not cell by cell.
    const QSignalBlocker quiet(grid->model());
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int c = 0; c < table.columnCount(); ++c) {
            auto* item = new QTableWidgetItem(table.cell(row, c));
            if (row == 0 || c < 2) {
                item->setBackground(fixed);
                if (row == 0)
                    item->setFont(boldItem);
            } else if (table.coloured) {
                item->setBackground(cellColour);
            }
            grid->setItem(row, c, item);
        }
    }
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 0; c < table.columnCount(); ++c) {
        const int width = table.widthTwips.at(c);
        grid->setColumnHidden(c, width == 0);
        if (width <= 0)
            continue;
        // A day column is at least as wide as its date and results read.
        int pixels = std::max(1, width / kTwipsPerPixel);
        if (c >= 2) {
            int widest = 0;
            for (int row = 0; row < table.rowCount(); ++row)
                widest = std::max(widest, int(table.cell(row, c).size()));
            pixels = std::max(pixels, metrics.horizontalAdvance(QString(widest, QLatin1Char('0'))) + 12);
        }
        grid->setColumnWidth(c, pixels);
    }
    grid->viewport()->update();
    grid->setUpdatesEnabled(true);
}

} // namespace workbench
