#include "patients/PatientListView.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>

namespace patients {

namespace {

constexpr int kTwipsPerPixel = 15; // at 96 dpi
// Rows measured when a column is widened to fit its texts.
constexpr int kRowsMeasured = 200;

// Rows of texts; row i column c is rows[i][c] (missing cells read as empty).
class FlatModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    QStringList captions;
    QList<int> widths; // twips
    QList<QStringList> rows;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(captions.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return rows[index.row()].value(index.column());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return captions.value(section);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginAddColumn()
    {
        const int at = int(captions.size());
        beginInsertColumns({}, at, at);
    }
    void endAddColumn() { endInsertColumns(); }
    void beginAddRow(int at) { beginInsertRows({}, at, at); }
    void endAddRow() { endInsertRows(); }
};

// Thin cell borders, so the report view reads like a grid. A plain text that fits its cell
// is laid out once and drawn where the style draws it; any other cell is drawn by the style.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        if (!drawFittingText(painter, opt, style))
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        painter->save();
        painter->setPen(QColor(0xD0, 0xD0, 0xD0));
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

private:
    // Draws the cell as the style does, its text on one line within the style's text
    // margins, aligned and clipped as the style aligns and clips it. False when the cell
    // needs more than that: a text that does not fit (the style elides it), lines, a
    // picture, a check box, an edit, or a style sheet's rules.
    static bool drawFittingText(QPainter* painter, QStyleOptionViewItem& opt, const QStyle* style)
    {
        constexpr auto others = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                                QStyleOptionViewItem::HasDecoration;
        if (opt.text.isEmpty() || (opt.features & others) || (opt.state & QStyle::State_Editing) ||
            !opt.showDecorationSelected || style->inherits("QStyleSheetStyle"))
            return false;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        QTextLayout layout(opt.text, opt.font);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(textRect.width());
        const bool oneLine = !layout.createLine().isValid();
        layout.endLayout();
        if (!oneLine || line.naturalTextWidth() > textRect.width())
            return false;
        const QRect layoutRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                     layout.boundingRect().size().toSize(), textRect);

        opt.text.clear(); // the background, selection and focus
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        layout.draw(painter, QPointF(textRect.x(), layoutRect.top()));
        painter->restore();
        return true;
    }
};

} // namespace

struct PatientListView::Impl {
    FlatModel* model = nullptr;
    bool sorted = false; // no heading clicked yet: rows stay in the order given
    int sortKey = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    int pressedRow = -1;

    // Whether row a goes before row b in the current order.
    bool less(const QStringList& a, const QStringList& b) const
    {
        const int c = a.value(sortKey).compare(b.value(sortKey), Qt::CaseInsensitive);
        return sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
    }
    void sortRows()
    {
        if (!sorted)
            return;
        std::stable_sort(model->rows.begin(), model->rows.end(),
                         [this](const QStringList& a, const QStringList& b) { return less(a, b); });
    }
};

PatientListView::PatientListView(QWidget* parent) : QTreeView(parent), d(new Impl)
{
    d->model = new FlatModel(this);
    setModel(d->model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false); // heading clicks sort through sortByColumnClick
    setItemDelegate(new GridDelegate(this));
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(4);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &PatientListView::sortByColumnClick);
    // A reset or a new column rebuilds the header's sections: give them their widths again.
    connect(d->model, &QAbstractItemModel::modelReset, this, [this] {
        for (int i = 0; i < d->model->captions.size(); ++i) {
            const int px = d->model->widths[i] / kTwipsPerPixel;
            setColumnHidden(i, px <= 0);
            if (px > 0) {
                header()->resizeSection(i, px);
                widenToFit(i, 0, kRowsMeasured);
            }
        }
        if (d->sorted)
            header()->setSortIndicator(d->sortKey, d->sortOrder);
    });
}

PatientListView::~PatientListView()
{
    delete d;
}

void PatientListView::clearColumns()
{
    d->model->beginReset();
    d->model->captions.clear();
    d->model->widths.clear();
    d->model->endReset();
}

void PatientListView::addColumn(const QString& caption, int widthTwips)
{
    d->model->beginAddColumn();
    d->model->captions.append(caption);
    d->model->widths.append(std::max(0, widthTwips));
    d->model->endAddColumn();
    const int i = int(d->model->captions.size()) - 1;
    const int px = d->model->widths[i] / kTwipsPerPixel;
    setColumnHidden(i, px <= 0);
    if (px > 0) {
        header()->resizeSection(i, px);
        widenToFit(i, 0, kRowsMeasured);
    }
    if (d->sorted && i == d->sortKey)
        header()->setSortIndicator(d->sortKey, d->sortOrder);
}

void PatientListView::clearRows()
{
    d->model->beginReset();
    d->model->rows.clear();
    d->model->endReset();
}

void PatientListView::addRow(const QString& text, const QString& iconKey, const QStringList& subItems)
{
    Q_UNUSED(iconKey); // rows carry no picture
    QStringList row;
    row.reserve(subItems.size() + 1);
    row.append(text);
    row.append(subItems);
    auto& rows = d->model->rows;
    int at = int(rows.size());
    if (d->sorted) // keep the order: after every row that does not go after it
        at = int(std::upper_bound(rows.begin(), rows.end(), row,
                                  [this](const QStringList& a, const QStringList& b) { return d->less(a, b); }) -
                 rows.begin());
    d->model->beginAddRow(at);
    rows.insert(at, std::move(row));
    d->model->endAddRow();
    if (rows.size() <= kRowsMeasured)
        for (int c = 0; c < d->model->captions.size(); ++c)
            if (!isColumnHidden(c))
                widenToFit(c, at, 1);
}

void PatientListView::widenToFit(int column, int firstRow, int rowCount)
{
    int need = header()->sectionSizeHint(column);
    const int last = std::min(int(d->model->rows.size()), firstRow + rowCount);
    // A cell is plain text: its width as the item delegate sizes it (the text and the
    // style's text margins), measured without building a style option per cell.
    const QFontMetrics metrics(font());
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    int widest = 0;
    for (int r = firstRow; r < last; ++r)
        widest = std::max(widest, metrics.horizontalAdvance(d->model->rows[r].value(column)));
    if (last > firstRow)
        need = std::max(need, widest + margins);
    if (need > header()->sectionSize(column))
        header()->resizeSection(column, need);
}

void PatientListView::setRows(QList<QStringList> rows)
{
    d->model->beginReset();
    d->model->rows = std::move(rows);
    d->sortRows();
    d->model->endReset();
}

int PatientListView::columnCountTotal() const
{
    return int(d->model->captions.size());
}

int PatientListView::rowCountTotal() const
{
    return int(d->model->rows.size());
}

QString PatientListView::columnCaption(int index) const
{
    return d->model->captions.value(index);
}

QString PatientListView::itemText(int row, int index) const
{
    if (row < 0 || row >= d->model->rows.size())
        return {};
    return d->model->rows[row].value(index);
}

int PatientListView::selectedRow() const
{
    const QModelIndexList sel = selectionModel()->selectedRows();
    return sel.isEmpty() ? -1 : sel.first().row();
}

void PatientListView::selectRow(int row)
{
    if (row < 0 || row >= d->model->rows.size()) {
        clearSelection();
        return;
    }
    const QModelIndex idx = d->model->index(row, 0);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
}

void PatientListView::sortByColumnClick(int index)
{
    if (index < 0)
        return;
    const int selected = selectedRow();
    const QStringList selectedValues = selected >= 0 ? d->model->rows[selected] : QStringList();
    d->sortOrder = d->sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    d->sortKey = index;
    d->sorted = true;
    Q_EMIT d->model->layoutAboutToBeChanged();
    d->sortRows();
    Q_EMIT d->model->layoutChanged();
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(d->sortKey, d->sortOrder);
    // The selection follows its row to the new place.
    if (selected >= 0) {
        const auto& rows = d->model->rows;
        const auto it = std::find(rows.begin(), rows.end(), selectedValues);
        selectRow(it == rows.end() ? -1 : int(it - rows.begin()));
    }
}

int PatientListView::sortKey() const
{
    return d->sortKey;
}

Qt::SortOrder PatientListView::sortOrder() const
{
    return d->sortOrder;
}

void PatientListView::keyPressEvent(QKeyEvent* event)
{
    // Arrows, pages, Home/End, Space and type-ahead select as a click does.
    const int before = selectedRow();
    QTreeView::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        Q_EMIT rowClicked(after);
}

void PatientListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        d->pressedRow = -1;
        // A right press anywhere in the list acts on the row under it, or
        // else on the selected row.
        if (idx.isValid())
            selectRow(idx.row());
        if (const int row = selectedRow(); row >= 0)
            Q_EMIT rowRightClicked(row);
        event->accept();
        return;
    }
    d->pressedRow = event->button() == Qt::LeftButton && idx.isValid() ? idx.row() : -1;
    QTreeView::mousePressEvent(event);
}

void PatientListView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button down does not move the selection off the row
    // pressed, so the click names the row that stays highlighted.
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void PatientListView::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = d->pressedRow;
    d->pressedRow = -1;
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || pressed < 0)
        return;
    if (selectedRow() == pressed)
        Q_EMIT rowClicked(pressed);
}

} // namespace patients
