#pragma once

// The exam list line and the order grid of the nurse workbench, without a
// window: building a line from an exam row, cutting its fields back out by
// position, and the cells of the order grid with adding and withdrawing a row.
// The workbench's lists, the department pickers and the request window share
// them. The ward's look-ups of an order (pending request, price) are here too;
// their values are bound and database errors rise to the caller.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace db {
class Connection;
}

namespace workbench {

// --- The exam list line -------------------------------------------------------
//
// Positions counted from 1: the description in 1-45 (blank-filled), blanks in
// 46-50, the department code in 51-52, then for the laboratory the section in
// 53-55 and the code in 56-59, for the other lists a blank in 53 and the code
// in 54-57, right-aligned in four. A longer code runs on past the four places
// and is still read whole.

constexpr int kDescriptionWidth = 45;

// A laboratory line ("LB" and the section in three); a Null description is a blank.
QString LaboratoryExamLine(const QVariant& description, const QVariant& code, const QVariant& section);
// A line of another list, with its department code ("XR", "US", "PT", ...).
QString DepartmentExamLine(const QVariant& description, const QVariant& code, const QString& department);
// An Other Departments line: the trimmed name, 30 blanks and the trimmed code.
QString OtherDepartmentsLine(const QVariant& itemName, const QVariant& revenueId);

QString LineDescription(const QString& line); // 1-45, unchanged
QString LineDepartment(const QString& line);  // 51-52, unchanged
QString LineSection(const QString& line);     // 53-55, unchanged (laboratory lines)
// The code field, unchanged (blank-padded on the left for a short code):
// from 56 on a laboratory line, from 54 on the others.
QString LineCode(const QString& line, bool laboratory);
// The department code of an Other Departments line: its last two characters.
QString OtherDepartmentCode(const QString& line);

// --- The order grid -----------------------------------------------------------

constexpr int kOrderColumns = 21;
enum OrderColumn {
    colDept = 1,
    colCode = 2,
    colDescription = 3,
    colQty = 4,
    colAmount = 5,
    colSection = 6,
    colStat = 7,
    colRemarks = 8,
    colList = 9,
    colString = 10,
    colIndex = 11,
    colSpecimen = 12,
    colTransplant = 13,
    colDialysis = 14,
};

// The cells a writer gives one order row; the rest stay empty.
struct OrderRow {
    QString dept;
    QString code;
    QString description;
    QString qty = QStringLiteral("1");
    QString amount;
    QString section;
    QString stat;
    QString remarks;
    QString list;
    QString string;
    QString index;
    QString specimen;
};

// The row a line of the workbench's laboratory, x-ray or ultrasound list orders.
OrderRow OrderRowFromLine(const QString& line, bool laboratory, const QString& listName, int index,
                          const QString& amount, const QString& stat, const QString& remarks);

// The cells of mshflexOrders: row 0 holds the captions, data rows start at 1.
// A data row 1 whose DEPT is empty means there are no orders.
class OrderGrid {
public:
    OrderGrid();

    // The captions of the format string (columns 0 to 14; 15 to 20 have none).
    static const QStringList& captions();

    // The heading row and one empty data row.
    void reset();
    int rowCount() const { return int(rows_.size()); } // with the heading row
    int dataRowCount() const { return rowCount() - 1; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // No orders: the only data row has an empty DEPT.
    bool isEmpty() const;

    // Writes the row into data row 1 when its DEPT is empty, else appends it.
    // Returns the row written.
    int add(const OrderRow& order);
    // True when the STRING cell of a data row equals the line.
    bool isOrdered(const QString& line) const;
    // Withdraws the first data row whose STRING cell equals the line; false without one.
    bool remove(const QString& line);
    // Withdraws a data row: removed when there are others, else its cells
    // DEPT to QTY and SECTION to INDEX are emptied and it stays as row 1.
    void withdraw(int row);

private:
    QList<QStringList> rows_;
};

// --- The ward's look-ups --------------------------------------------------------

// An amount as the order row keeps it: its plain decimal text with a leading
// blank in the place of a plus sign (" 350", "-12.5"); empty for a Null or
// for what is not a number.
QString OrderAmountText(const QVariant& amount);

// STATION..Nurse_GetExamAmount: the exam's price for the room class, as
// OrderAmountText; empty when no row comes back.
QString ExamAmount(db::Connection& c, const QString& department, const QString& roomClass, const QString& code);

// STATION..Nurse_CheckExamStatus: the request date of the exam's pending
// request, as the message shows it; no value when none is pending.
std::optional<QString> PendingRequestDate(db::Connection& c, const QString& admission, const QString& code,
                                          const QString& department);
// The physical-therapy picker's own check: a ward log-book row of the
// admission and item, of any department, whose record status is blank.
std::optional<QString> PendingLogBookDate(db::Connection& c, const QString& admission, const QString& code);

// The pending message: the two parts around the trimmed request date.
QString PendingMessage(const QString& text, const QString& date, const QString& suffix);

} // namespace workbench
