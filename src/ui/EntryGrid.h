#pragma once

// The entry grid: a grid of text cells edited through one floating entry box.
// EntryGridModel holds the cells, the current cell, the box and the per-window
// tables, and runs the box's key handling, row tests, appending, deleting and
// the grand total without a window; EntryGrid shows a model in a QTableWidget
// with the box over the current cell. Each window that enters item lines owns
// one instance with its own tables and plugs its column steps in.

#include "core/Money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <span>

class QLabel;
class QLineEdit;
class QTableWidget;

namespace ui {

// A cell read leniently: the leading number of the text ("12.5 PCS" is 12.5,
// "1/2" is 1); empty or non-numeric text gives 0.
core::Money leadingNumber(const QString& text);

// What a column step answers for an Enter: Stop ends the key there (a refusal,
// or the step completed the row itself); Accept hands over to the Enter tail.
enum class StepResult { Stop, Accept };

// Key codes of the box's key-down handling.
enum GridKey { kKeyEnter = 13, kKeyEnd = 35, kKeyHome = 36, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };

// The columns of a charge line. Windows with another layout give their own.
struct EntryGridColumns {
    int department = 1;
    int item = 2;
    int quantity = 4;
    int unitPrice = 5;
    int amount = 6;
    int stat = 7;
};

class EntryGridModel {
public:
    EntryGridModel();

    // The per-window tables. SkipColumns and FixRateItem are set only when the
    // window object is created; the window's load resets the others.
    std::array<int, 8> SkipColumns{};  // columns passed over; slot 0 is always 0
    QList<bool> LockedColumns;         // a locked column never receives the box
    QList<int> ColumnMaxLength;        // 0: no limit
    QList<bool> NumericColumns;        // digits, "." and "/" only
    int RowCounter = 1;                // the number of the last data row
    QString ordinalPrefix;             // what stands before a new row's number
    bool FixRateItem = false;          // set by the service step
    bool DeleteRowEmptiesStat = false; // DeleteRow on row 1 empties the Stat too
    bool allowEditAmount = false;      // gAllowEditAmount
    EntryGridColumns columns;
    QString doctorDepartment = QStringLiteral("MD"); // the department of doctors' fees
    QStringList departmentCodes;                     // column 1 of the department-code list, header included

    // The window's hooks. An unset step writes the box's text into the cell and
    // accepts; an unset stock test answers False.
    std::function<StepResult(int column)> columnStep;                // Enter in columns 1, 2, 4, 5 and 7
    std::function<bool(const QString& department)> Check_LocationID; // a stock department
    std::function<int(int key)> upperCaseKey;                        // the key filter's AllUppers
    std::function<void()> quantityEntered;                           // Enter in Quantity (Save may be used)
    // A window with its own grid rules replaces the charge grid's handling:
    // keyDown answers for KeyDown, keyPress for KeyPress, cellChanged runs in
    // place of the leave/enter handling of a change of current cell.
    std::function<bool(int keyCode)> keyDown;
    std::function<int(int keyAscii)> keyPress;
    std::function<void(int row, int col)> cellChanged;

    // The tables of the charge entry grid as its load sets them.
    void setChargeTables();

    // Cells. Row 0 is the header row; data rows are 1 to rows() - 1.
    int rows() const { return int(cells_.size()); }
    int cols() const { return cols_; }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    void appendRow();
    void removeRow(int row);
    // Empties the grid to the header and one data row numbered 1; the current
    // cell becomes row 1, column 1.
    void reset(const QStringList& headers, int cols);
    QStringList headers() const { return cells_.value(0); }

    // The current cell. setCurrent only sets it; moveTo runs the leave-cell
    // handling first, as a change of the grid's current cell does.
    int row() const { return row_; }
    int col() const { return col_; }
    void setCurrent(int row, int col);
    void moveTo(int row, int col);
    // The data row delta rows from the current one, in the same column; -1
    // when that would pass the first or the last data row.
    int rowStep(int delta) const;

    // The entry box.
    struct Box {
        QString text;
        bool visible = false;
        int row = 1;
        int col = 1;
        int maxLength = 0;
        bool focus = false; // asked to take the focus and select its text
    };
    Box box;
    QString message; // the prompt line
    QString total;   // the grand total, "0.00"

    // Operations of the grid.
    void PutTextBox(int intCol, int introw);
    void PutTextBox1(int intCol, int introw);
    // PutTextBox with the shorter code prompt of PutTextBox1. Nothing calls it.
    void PutTextBoxReturn(int intCol, int introw);
    bool ExcemptCol(int intCol) const;
    bool ExcemptCol1(int intCol) const;
    bool CompleteRow(int introw) const;
    bool CompleteRowDoctor(int introw = 0) const;
    void AddRow(int introw);
    // AddRow by the window's own complete-row test.
    void addRowAfter(int introw, const std::function<bool(int row)>& complete);
    void AddRow1(int introw = 0);
    // The same as AddRow1. Nothing calls it.
    void AddRowDoctor(int introw = 0);
    bool CheckDepartment(const QString& strDept) const;
    void DeleteRow(int introw);
    // DeleteRow's removal: a row after the first goes and is counted off
    // (true); the first stays for the caller to empty (false).
    bool removeDataRow(int introw);
    bool Check_Code(const QString& strCode) const;
    // A cell of columns 1 to lastCol (-1: the last column) holds more than spaces.
    bool QualifiedRow(int introw, int lastCol = -1) const;
    void ComputeGrandTotal();
    core::Money grandTotal() const;
    // Column 0 of row i = i for every data row.
    void Renumber();

    // The skip and lock settings of an accepted department (column 1 step).
    void DepartmentAccepted(const QString& department);

    // Event handling of the grid and its box.
    void EnterCell();
    void LeaveCell();
    void GotFocus();
    // Key-down of the box (GridKey codes). True when the key was acted on;
    // False lets it reach the box (every other key, and Left and Right).
    bool KeyDown(int keyCode);
    // Key-press of the box: the character code to type, 0 to drop it.
    int KeyPress(int keyAscii);
    // F3: deletes the current row, renumbers and totals.
    void F3();

    // The shared steps of the item grids, whose windows keep a table of closed
    // columns and plug in their own rule for a row added past the last one.
    // openBox shows the box over the current cell with the focus; storeBox
    // writes the box's text into the current cell.
    void openBox();
    void storeBox();
    // Moves to the next open column of the row, else (or at once with
    // wrapOnly) to the first open column from the department on of the next
    // row; at the last row addRow adds one (true) or refuses (false, the
    // cursor stays).
    bool moveToNextOpenCell(std::span<const bool> closed, const std::function<bool()>& addRow, bool wrapOnly = false);
    // The department and item stand on another data row than row.
    bool IsItemInOtherRow(int row, const QString& department, const QString& item) const;
    // Amount = unit price x quantity, "0.00".
    void ComputeRowAmount(int row);
    // Enter runs enter; Up and Down run leave (when set), move to the data row
    // above or below in the same column and run enterCell. True for those keys.
    bool itemKeyDown(int keyCode, const std::function<void()>& enter, const std::function<void()>& enterCell,
                     const std::function<void()>& leave = {});
    // The confirmed delete of the current row: it goes while another data row
    // stays (true), else its columns 1 on are emptied; the box takes the text
    // of the cell that is then current.
    bool removeCurrentRow();

    // True when the cursor passes over the column: a skipped column, and with
    // allowEditAmount a locked one (or one beyond the lock table), so that it
    // never rests where no box can show.
    bool passesOver(int col) const;

private:
    void placeBox(int intCol, int introw, const QString& codePrompt, bool skipped);
    void nextRow();
    void enter();

    QList<QStringList> cells_;
    int cols_ = 0;
    int row_ = 1;
    int col_ = 1;
};

// The closed-column rule of a doctor's row in an item grid: while the object
// lives, Price and Quantity are closed and Amount is open; then the three are
// as before. Nothing changes for another row.
class DoctorRowColumns {
public:
    DoctorRowColumns(std::span<bool> closed, const EntryGridColumns& k, bool doctorRow);
    ~DoctorRowColumns();
    DoctorRowColumns(const DoctorRowColumns&) = delete;
    DoctorRowColumns& operator=(const DoctorRowColumns&) = delete;

private:
    std::span<bool> closed_;
    std::array<int, 3> cols_;
    std::array<bool, 3> saved_;
};

// The grid on screen: the model's cells in a table with the box over the
// current cell. Clicking a cell makes it current; the box's keys go through
// the model. After a change made to the model from outside, call refresh().
class EntryGrid : public QWidget {
    Q_OBJECT
public:
    explicit EntryGrid(QWidget* parent = nullptr);

    EntryGridModel model;
    QTableWidget* table;            // the grid (mshflexEntry)
    QLineEdit* entry;               // the entry box (txtEntry)
    QLabel* messageLabel = nullptr; // shows model.message when set
    QLineEdit* totalBox = nullptr;  // shows model.total when set

    // Runs a model operation and shows its result.
    void run(const std::function<void()>& operation);
    void refresh();
    // Column widths in twips; 0 hides a column.
    void setColumnWidthsTwips(const QList<int>& twips);

    // Runs every key and click handler; the window sets it to its error boundary.
    std::function<void(const std::function<void()>&)> handlerGuard;

signals:
    void clicked(bool onBox); // a click on the grid or (onBox) the box

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guardedRun(const std::function<void()>& operation);
    void placeBox();
    bool syncing_ = false;
    bool forwarding_ = false; // a key of the grid handed to the box
};

} // namespace ui
