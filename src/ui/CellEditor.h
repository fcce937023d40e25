#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QCheckBox;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QTableWidget;

namespace ui {

class Messages;

// What differs between the grids that use the cell editor.
struct CellEditorOptions {
    // Background of a cell while it is current; invalid: the window background.
    QColor enteringColour;
    // A column that is never left current: entering it moves on to the next
    // column, and Enter from the column before it jumps over it. -1: none.
    int skippedColumn = -1;
    // The column Enter goes back to on the next row when "Auto Return" is checked.
    int autoReturnColumn = 0;
    // Whether the "Auto Return" check box is shown.
    bool showAutoReturn = true;
    // Most characters the editing box holds.
    int maxLength = 20;
};

// In-place editing of a grid's text cells: a borderless box laid over the
// current cell takes the keystrokes, the cell beneath follows the box's whole
// text after every key, and Enter moves on to the next cell. Row 0 of the grid
// is its caption row and never current; column 0 holds data. The editor owns
// neither the grid, the box nor the check box: the window does.
class CellEditor : public QObject {
    Q_OBJECT
public:
    CellEditor(QTableWidget* grid, QLineEdit* box, QCheckBox* autoReturn, CellEditorOptions options = {});

    // Opens the box over the current cell with the cell's text, caret at the end.
    void ShowCellEditor();
    // The move after Enter: right, or down (and back to the auto-return column).
    void AdvanceCell();
    // Scrolls the grid so that the current cell is visible.
    void KeepCellInView();

    // Appends a column and makes it current; its caption is "Col " and its
    // number with a leading blank.
    void AddGridColumn();
    // Appends a row and makes it current; its column 0 reads "Row " and its
    // number with a leading blank.
    void AddGridRow();
    // Removes the last column of a grid of at least 3 columns; one holding
    // data below its caption only when the user answers Yes. The column
    // before it becomes current when the removed one was.
    void DeleteGridColumn(Messages& messages, QWidget* parent);

    bool editing() const;
    // The text the current cell held when it became current (Esc returns to it).
    QString tag() const { return tag_; }

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterCell(int row, int column, int previousRow, int previousColumn);
    bool gridKey(QKeyEvent* key);
    bool boxKey(QKeyEvent* key);
    bool gridMouse(QMouseEvent* mouse);
    void moveTo(int row, int column);
    void hideBox();

    QTableWidget* grid_;
    QLineEdit* box_;
    QCheckBox* autoReturn_;
    CellEditorOptions options_;
    QString tag_;
};

} // namespace ui
