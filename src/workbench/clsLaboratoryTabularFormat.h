#pragma once

// The laboratory results of an admission as a table: one row per
// examination under a header row per section, one column per day from the
// first result's day, the day's results of the examination in each cell.
// LabPivot builds the cells from the records without widgets;
// clsLaboratoryTabularFormat reads the two ward procedures and puts the
// table on a grid.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QColor;
class QTableWidget;

namespace core {
class AppContext;
}

namespace workbench {

// The day span of the table: the number of day columns and the first day.
struct LabSpan {
    int maxcol = 0;
    QDate StartDate; // null: the zero date, 12/30/1899
};

// One result as the normal-values procedure delivers it.
struct LabRecord {
    QString Section;
    QString Exam;
    QString NormalValue;
    QString LabExamID;
    QDate ResultDate; // null matches no day column
    QVariant result;  // a number, or a text shown trimmed
};

// The cells of the table: row 0 the headers, columns 0 and 1 fixed, the
// last one the hidden examination code; a width of 0 hides a column.
struct LabTable {
    QList<QStringList> cells;
    QList<int> widthTwips;
    bool coloured = false; // at least one record placed: the data cells take kLabCellColour
    int rowCount() const { return int(cells.size()); }
    int columnCount() const { return int(widthTwips.size()); }
    QString cell(int row, int column) const { return cells.at(row).at(column); }
};

// The background of the table's data cells, a Windows colour (blue in the high byte).
constexpr unsigned kLabCellColour = 12632319;

// A day as the headers show it: "mm/dd/yy".
QString LabDayText(const QDate& day);
// A result as a cell shows it: a number with a decimal point, no leading zero
// before it (.5, -.5); any other value as its trimmed text.
QString LabResultText(const QVariant& result);
LabTable BuildLabTable(const LabSpan& span, const QList<LabRecord>& records);

// The list view's colour of a laboratory section (trimmed, exact letter
// case), as a Windows colour; none for a section outside the eight.
std::optional<unsigned> SectionColour(const QString& sectionName);
// A Windows colour value (0x00BBGGRR) as a colour.
QColor WindowsColour(unsigned value);

class clsLaboratoryTabularFormat {
public:
    explicit clsLaboratoryTabularFormat(core::AppContext& ctx) : ctx_(ctx) {}

    QString LabExamID;       // kept as set; nothing reads it
    QString AdmissionNumber; // the admission whose results are loaded, used trimmed

    // Reads the admission's day span and results anew and rebuilds the grid.
    void Load_Results(QTableWidget* gridResult);

    // The two readings, for the grid and for a caller that wants the cells.
    LabSpan readSpan() const;
    QList<LabRecord> readRecords() const;

private:
    core::AppContext& ctx_;
};

// Writes a table onto a grid (row 0 the header row, columns 0 and 1 styled as fixed).
void ShowLabTable(QTableWidget* grid, const LabTable& table);

} // namespace workbench
