#include "workbench/ExamCheckList.h"

#include "ui/ErrorBoundary.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace workbench {

ExamCheckList::ExamCheckList(QWidget* parent) : QListWidget(parent)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(9.75);
    setFont(f);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int ExamCheckList::addLine(const QString& text)
{
    // After the last line that does not sort after it (case-blind).
    int at = count();
    for (int i = 0; i < count(); ++i)
        if (QString::compare(item(i)->text(), text, Qt::CaseInsensitive) > 0) {
            at = i;
            break;
        }
    auto* line = new QListWidgetItem(text);
    // The tick is the program's: the list reports clicks and the handler decides.
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    line->setData(Qt::CheckStateRole, Qt::Unchecked);
    insertItem(at, line);
    return at;
}

QString ExamCheckList::lineText(int index) const
{
    const QListWidgetItem* line = item(index);
    return line ? line->text() : QString();
}

bool ExamCheckList::isTicked(int index) const
{
    const QListWidgetItem* line = item(index);
    return line && line->checkState() == Qt::Checked;
}

void ExamCheckList::setTicked(int index, bool ticked)
{
    if (QListWidgetItem* line = item(index))
        line->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ExamCheckList::untick(int index)
{
    if (index < 0 || index >= count())
        return;
    replaceLine(index, item(index)->text());
}

void ExamCheckList::replaceLine(int index, const QString& text)
{
    if (index < 0 || index >= count())
        return;
    const bool wasCurrent = currentRow() == index;
    delete takeItem(index);
    const int at = addLine(text);
    if (wasCurrent) {
        const QSignalBlocker quiet(this);
        setCurrentRow(at);
    }
}

void ExamCheckList::clickLine(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentRow(index);
    setTicked(index, !isTicked(index));
    toggled_ = true;
    emit lineClicked(index);
}

void ExamCheckList::selectLine(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentRow(index);
    toggled_ = false;
    emit lineClicked(index);
}

void ExamCheckList::mousePressEvent(QMouseEvent* event)
{
    pressedRow_ = -1;
    if (event->button() == Qt::LeftButton) {
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid()) {
            pressedRow_ = at.row();
            setCurrentRow(pressedRow_);
            return;
        }
    }
    QListWidget::mousePressEvent(event);
}

void ExamCheckList::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = pressedRow_;
    pressedRow_ = -1;
    if (event->button() == Qt::LeftButton && pressed >= 0) {
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid() && at.row() == pressed)
            clickLine(pressed);
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void ExamCheckList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is two clicks.
    mousePressEvent(event);
}

void ExamCheckList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        clickLine(currentRow());
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) {
        toggled_ = false;
        emit lineClicked(currentRow());
    }
}

void runListClick(core::AppContext& ctx, QWidget* parent, ExamCheckList* list, int index, const QString& action,
                  const std::function<void()>& handler)
{
    const QString line = list->lineText(index);
    const bool before = list->lastReportToggled() ? !list->isTicked(index) : list->isTicked(index);
    if (ui::guarded(ctx, parent, action, handler))
        return;
    for (int i = 0; i < list->count(); ++i)
        if (list->lineText(i) == line) {
            list->setTicked(i, before);
            break;
        }
}

} // namespace workbench
