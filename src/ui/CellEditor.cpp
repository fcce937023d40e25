#include "ui/CellEditor.h"

#include "ui/Messages.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

namespace ui {

CellEditor::CellEditor(QTableWidget* grid, QLineEdit* box, QCheckBox* autoReturn, CellEditorOptions options)
    : QObject(grid), grid_(grid), box_(box), autoReturn_(autoReturn), options_(options)
{
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    box_->setParent(grid_->viewport());
    box_->setFrame(false);
    box_->setMaxLength(options_.maxLength);
    box_->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFC0; }"));
    box_->hide();
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    box_->installEventFilter(this);

    connect(grid_, &QTableWidget::currentCellChanged, this, &CellEditor::enterCell);
    // The cell follows the box: after every edit it holds the box's whole text.
    connect(box_, &QLineEdit::textEdited, this,
            [this](const QString& text) { setCellText(grid_->currentRow(), grid_->currentColumn(), text); });
    if (autoReturn_) {
        autoReturn_->setVisible(options_.showAutoReturn);
        connect(autoReturn_, &QCheckBox::clicked, grid_, [this] { grid_->setFocus(); });
    }
}

bool CellEditor::editing() const
{
    return !box_->isHidden();
}

QString CellEditor::cellText(int row, int column) const
{
    const QTableWidgetItem* item = grid_->item(row, column);
    return item ? item->text() : QString();
}

void CellEditor::setCellText(int row, int column, const QString& text)
{
    if (row < 0 || column < 0)
        return;
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid_->setItem(row, column, item);
    }
    item->setText(text);
}

void CellEditor::hideBox()
{
    if (box_->isHidden())
        return;
    // Hiding the focused box passes the focus on, which the grid would take as
    // a Tab that moves its current cell: the grid takes the focus without moving.
    const bool tabs = grid_->tabKeyNavigation();
    grid_->setTabKeyNavigation(false);
    grid_->setFocus();
    box_->hide();
    grid_->setTabKeyNavigation(tabs);
}

void CellEditor::enterCell(int row, int column, int previousRow, int previousColumn)
{
    if (QTableWidgetItem* left = grid_->item(previousRow, previousColumn); left && previousRow > 0)
        left->setBackground(QBrush());
    if (row < 0 || column < 0)
        return;
    if (row == 0 && grid_->rowCount() > 1) {
        grid_->setCurrentCell(1, column);
        return;
    }
    if (column == options_.skippedColumn && column + 1 < grid_->columnCount()) {
        grid_->setCurrentCell(row, column + 1);
        return;
    }
    hideBox();
    tag_ = cellText(row, column);
    if (options_.enteringColour.isValid()) {
        if (!grid_->item(row, column))
            setCellText(row, column, QString());
        grid_->item(row, column)->setBackground(options_.enteringColour);
    }
    grid_->setFocus();
}

void CellEditor::moveTo(int row, int column)
{
    grid_->setCurrentCell(row, column);
}

void CellEditor::ShowCellEditor()
{
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    if (row < 0 || column < 0)
        return;
    box_->setGeometry(grid_->visualRect(grid_->model()->index(row, column)));
    box_->setText(cellText(row, column));
    box_->show();
    box_->raise();
    box_->setCursorPosition(int(box_->text().size()));
    box_->setFocus();
}

void CellEditor::AdvanceCell()
{
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    const int lastColumn = grid_->columnCount() - 1;
    if (column < lastColumn) {
        int next = column + 1;
        if (next == options_.skippedColumn && next < lastColumn)
            ++next;
        moveTo(row, next);
    } else if (row < grid_->rowCount() - 1) {
        const bool back = autoReturn_ && autoReturn_->isChecked();
        moveTo(row + 1, back ? options_.autoReturnColumn : column);
    }
    KeepCellInView();
}

void CellEditor::KeepCellInView()
{
    if (QTableWidgetItem* item = grid_->currentItem())
        grid_->scrollToItem(item);
    else
        grid_->scrollTo(grid_->currentIndex());
}

void CellEditor::AddGridColumn()
{
    const int column = grid_->columnCount();
    grid_->setColumnCount(column + 1);
    setCellText(0, column, QStringLiteral("Col  ") + QString::number(column));
    moveTo(std::max(grid_->currentRow(), grid_->rowCount() > 1 ? 1 : 0), column);
    KeepCellInView();
}

void CellEditor::AddGridRow()
{
    const int row = grid_->rowCount();
    grid_->setRowCount(row + 1);
    setCellText(row, 0, QStringLiteral("Row  ") + QString::number(row));
    moveTo(row, std::max(grid_->currentColumn(), 0));
    KeepCellInView();
}

void CellEditor::DeleteGridColumn(Messages& messages, QWidget* parent)
{
    const int last = grid_->columnCount() - 1;
    if (last < 2)
        return;
    for (int row = 1; row < grid_->rowCount(); ++row) {
        if (cellText(row, last).isEmpty())
            continue;
        if (messages.show(parent,
                          QStringLiteral("There is data in Col ") + QString::number(last) +
                              QStringLiteral(" ! Delete anyway?"),
                          QStringLiteral("Delete Column!"), Icon::None, Buttons::YesNo) != Answer::Yes)
            return;
        break;
    }
    if (grid_->currentColumn() == last) {
        hideBox();
        moveTo(grid_->currentRow(), last - 1);
    }
    grid_->removeColumn(last);
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == grid_)
            return gridKey(key);
        if (watched == box_)
            return boxKey(key);
    } else if (event->type() == QEvent::MouseButtonPress && watched == grid_->viewport()) {
        return gridMouse(static_cast<QMouseEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

bool CellEditor::gridKey(QKeyEvent* key)
{
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    if (row < 1 || column < 0)
        return false;
    switch (key->key()) {
    case Qt::Key_F2:
        ShowCellEditor();
        return true;
    case Qt::Key_Backspace: {
        QString text = cellText(row, column);
        text.chop(1);
        setCellText(row, column, text);
        ShowCellEditor();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AdvanceCell();
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    setCellText(row, column, typed.left(options_.maxLength));
    ShowCellEditor();
    return true;
}

bool CellEditor::boxKey(QKeyEvent* key)
{
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn();
    const int lastRow = grid_->rowCount() - 1;
    const int lastColumn = grid_->columnCount() - 1;
    const bool atStart = box_->cursorPosition() == 0 && !box_->hasSelectedText();
    const bool atEnd = box_->cursorPosition() == box_->text().size() && !box_->hasSelectedText();
    bool moved = false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setCellText(row, column, box_->text());
        hideBox();
        AdvanceCell();
        grid_->setFocus();
        return true;
    case Qt::Key_Escape:
        box_->setText(tag_);
        box_->setCursorPosition(int(tag_.size()));
        setCellText(row, column, tag_);
        KeepCellInView();
        return true;
    case Qt::Key_Left:
        if (atStart && column > 1) {
            moveTo(row, column - 1);
            moved = true;
        } else if (atStart && row > 1) {
            moveTo(row - 1, lastColumn);
            moved = true;
        }
        break;
    case Qt::Key_Up:
        if (row > 1) {
            moveTo(row - 1, column);
            moved = true;
        }
        break;
    case Qt::Key_Right:
        if (atEnd && column < lastColumn) {
            moveTo(row, column + 1);
            moved = true;
        } else if (atEnd && row < lastRow) {
            moveTo(row + 1, 1);
            moved = true;
        }
        break;
    case Qt::Key_Down:
        if (row < lastRow) {
            moveTo(row + 1, column);
            moved = true;
        }
        break;
    default:
        break;
    }
    KeepCellInView();
    // Up and Down mean nothing to the box: they must not reach the grid beneath.
    return moved || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
}

bool CellEditor::gridMouse(QMouseEvent* mouse)
{
    hideBox();
    if (mouse->button() != Qt::RightButton)
        return false;
    // A right press moves the current cell only from the caption row or column 0.
    const QModelIndex index = grid_->indexAt(mouse->position().toPoint());
    if (index.isValid() && (index.row() == 0 || index.column() == 0) && grid_->rowCount() > 1)
        moveTo(index.row() == 0 ? 1 : index.row(), index.column() == 0 ? 1 : index.column());
    return true;
}

} // namespace ui
