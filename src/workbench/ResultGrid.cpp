#include "workbench/ResultGrid.h"

#include <QBrush>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace workbench {

namespace {

constexpr int kTwipsPerPixel = 15;

// Writes n digits of v into out, zero-padded.
char16_t* digits(char16_t* out, int v, int n)
{
    for (int i = n - 1; i >= 0; --i, v /= 10)
        out[i] = char16_t(u'0' + v % 10);
    return out + n;
}

// A date's year, month and day; zeros for an invalid date, as QDate answers them.
struct DayParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

DayParts partsOf(const QDate& d)
{
    DayParts p;
    if (d.isValid())
        d.getDate(&p.year, &p.month, &p.day);
    return p;
}

// "mm/dd/yyyy" into out; answers the end.
char16_t* dayText(char16_t* out, const DayParts& p)
{
    out = digits(out, p.month, 2);
    *out++ = u'/';
    out = digits(out, p.day, 2);
    *out++ = u'/';
    if (p.year < 0 || p.year > 9999) // outside four digits: as printf writes it
        return out;
    return digits(out, p.year, 4);
}

QString dateText(const DayParts& p)
{
    if (p.year < 0 || p.year > 9999)
        return QString::asprintf("%02d/%02d/%04d", p.month, p.day, p.year);
    char16_t buf[16];
    return QString(reinterpret_cast<const QChar*>(buf), dayText(buf, p) - buf);
}

QString dateText(const QDate& d)
{
    return dateText(partsOf(d));
}

class ResultItem;

// What the result items of one grid read: the recordset of the last fill and
// the item made for each of its cells, so that a reload of the same list writes
// no cell at all.
struct ResultStore {
    db::Recordset rs;
    int first = 0;            // the record of grid row 1
    QList<int> columns;       // the field of grid column i + 1 (-1: none)
    QList<ResultItem*> cells; // (row - 1) * columns.size() + i; null once gone
    QList<QBrush> rowBrushes; // the back colour of grid row r + 1's cells, by SetResultRowBrush
};

// A cell showing a fetched value, turned into its text only when the text is read
// (a grid paints its visible cells only); a text set on the cell replaces it.
// It is left-aligned and centred vertically.
class ResultItem final : public QTableWidgetItem {
public:
    static constexpr int kType = UserType + 1;
    explicit ResultItem(const QVariant& value) : QTableWidgetItem(kType), value_(value), initialFlags_(flags()) {}
    ResultItem(std::shared_ptr<ResultStore> store, int slot)
        : QTableWidgetItem(kType), store_(std::move(store)), slot_(slot), initialFlags_(flags())
    {
    }
    ResultItem(const ResultItem&) = delete;
    ResultItem& operator=(const ResultItem&) = delete;
    ~ResultItem() override
    {
        if (store_ && slot_ < store_->cells.size() && store_->cells.at(slot_) == this)
            store_->cells[slot_] = nullptr;
    }
    // Still showing its value alone, in its grid: no text, colour or other data set on it since.
    bool pristine(const QTableWidget* grid) const
    {
        return !touched_ && flags() == initialFlags_ && tableWidget() == grid;
    }
    QVariant data(int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && !textSet_)
            return ResultValueText(value());
        const QVariant set = QTableWidgetItem::data(role);
        if (role == Qt::BackgroundRole && !set.isValid() && store_) {
            const qsizetype row = slot_ / store_->columns.size();
            if (row < store_->rowBrushes.size() && store_->rowBrushes.at(row).style() != Qt::NoBrush)
                return store_->rowBrushes.at(row);
        }
        // Left-aligned, centred vertically, unless an alignment was set.
        if (role == Qt::TextAlignmentRole && !set.isValid())
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return set;
    }
    void setData(int role, const QVariant& value) override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            textSet_ = true;
        touched_ = true;
        QTableWidgetItem::setData(role, value);
    }
    QTableWidgetItem* clone() const override
    {
        auto* copy = new ResultItem(value());
        copy->setFlags(flags());
        for (int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole), int(Qt::FontRole),
                         int(Qt::TextAlignmentRole)})
            if (QVariant v = QTableWidgetItem::data(role); v.isValid())
                copy->setData(role, v);
        return copy;
    }

private:
    QVariant value() const
    {
        if (!store_)
            return value_;
        const int width = int(store_->columns.size());
        const int field = store_->columns.at(slot_ % width);
        const qsizetype record = store_->first + slot_ / width;
        // An item left outside its grid's rows reads nothing.
        if (field < 0 || record >= store_->rs.recordCount())
            return QVariant();
        return store_->rs.at(int(record), field);
    }

    QVariant value_;
    std::shared_ptr<ResultStore> store_;
    qsizetype slot_ = -1;
    Qt::ItemFlags initialFlags_;
    bool textSet_ = false;
    bool touched_ = false;
};

// Keeps a grid's store.
class ResultStoreHolder : public QObject {
public:
    using QObject::QObject;
    std::shared_ptr<ResultStore> store;
};

// The header row and the widths of the format string, the grid's other settings
// as a result grid has them; its rows are left as they are.
void layOut(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips)
{
    const QStringList headers = formatString.split(u'|');
    grid->setColumnCount(int(headers.size()));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setVisible(false);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->setWordWrap(false);
    QFont bold = grid->font();
    bold.setBold(true);
    const QBrush back = grid->palette().button();
    for (int c = 0; c < headers.size(); ++c) {
        // An alignment mark after leading blanks is still a mark (" <Idnum" reads "Idnum").
        QString h = headers.at(c).trimmed();
        const bool left = h.startsWith(u'<');
        if (left)
            h.remove(0, 1);
        h = h.trimmed();
        auto* item = new QTableWidgetItem(h);
        item->setTextAlignment((left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        item->setFont(bold);
        item->setBackground(back);
        item->setFlags(Qt::ItemIsEnabled);
        grid->setItem(0, c, item);
    }
    const int first = 1;
    grid->setColumnWidth(0, std::max(1, first / kTwipsPerPixel));
    for (int c = 1; c < headers.size(); ++c) {
        const int twips = first + (c - 1 < extraTwips.size() ? extraTwips.at(c - 1) : 1000);
        grid->setColumnWidth(c, std::max(1, twips / kTwipsPerPixel));
    }
}

ResultStoreHolder* holderOf(const QTableWidget* grid)
{
    for (QObject* child : grid->children())
        if (auto* holder = dynamic_cast<ResultStoreHolder*>(child))
            return holder;
    return nullptr;
}

// The records from the recordset's position on into rows 1 onwards (the grid
// has their rows), column i + 1 from field columns[i] (-1 leaves it empty);
// every other cell of those rows emptied. A cell still holding the untouched
// item of the same cell of the last fill keeps it: the item reads the new records.
void writeRows(QTableWidget* grid, db::Recordset& rs, const QList<int>& columns, bool emptyOthers = true)
{
    const int first = rs.position();
    const int total = rs.recordCount() - first;
    const int width = grid->columnCount();
    ResultStoreHolder* holder = holderOf(grid);
    if (!holder)
        holder = new ResultStoreHolder(grid);
    // Items of another field layout keep reading their own store until replaced.
    if (!holder->store || holder->store->columns != columns) {
        holder->store = std::make_shared<ResultStore>();
        holder->store->columns = columns;
    }
    const std::shared_ptr<ResultStore>& store = holder->store;
    store->rs = rs;
    store->first = first;
    store->rowBrushes.clear();
    const int n = int(columns.size());
    store->cells.resize(qsizetype(total) * n, nullptr);
    const QSignalBlocker quiet(grid->model());
    for (int r = 0; r < total; ++r) {
        const int row = 1 + r;
        if (emptyOthers && grid->item(row, 0))
            grid->setItem(row, 0, nullptr);
        for (int i = 0; i < n; ++i) {
            const int slot = r * n + i;
            const ResultItem* kept = store->cells.at(slot);
            if (kept && kept->pristine(grid))
                continue;
            auto* item = new ResultItem(store, slot);
            store->cells[slot] = item;
            grid->setItem(row, i + 1, item);
        }
        for (int c = n + 1; emptyOthers && c < width; ++c)
            if (grid->item(row, c))
                grid->setItem(row, c, nullptr);
    }
    while (!rs.eof())
        rs.next();
}

// The field indexes of the names (-1 for an empty name); a name the result lacks
// is an error, as reading it by name is.
QList<int> fieldColumns(const db::Recordset& rs, const QStringList& fields)
{
    QList<int> columns;
    for (const QString& f : fields)
        columns << (f.isEmpty() ? -1 : rs.fieldIndex(f));
    for (int i = 0; i < fields.size(); ++i)
        if (!fields.at(i).isEmpty() && columns.at(i) < 0)
            (void)rs.value(fields.at(i));
    return columns;
}

} // namespace

QString ResultValueText(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return *static_cast<const QString*>(v.constData());
    case QMetaType::QDate:
        return dateText(*static_cast<const QDate*>(v.constData()));
    case QMetaType::QDateTime: {
        static const QTime midnight(0, 0);
        const auto& d = *static_cast<const QDateTime*>(v.constData());
        const DayParts day = partsOf(d.date());
        const QTime t = d.time();
        if (t == midnight)
            return dateText(day);
        const int hour = t.hour();
        const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        if (day.year < 0 || day.year > 9999)
            return dateText(day) +
                   QString::asprintf(" %02d:%02d:%02d %s", hour12, t.minute(), t.second(), hour < 12 ? "AM" : "PM");
        char16_t buf[32];
        char16_t* out = dayText(buf, day);
        *out++ = u' ';
        out = digits(out, hour12, 2);
        *out++ = u':';
        out = digits(out, t.minute(), 2);
        *out++ = u':';
        out = digits(out, t.second(), 2);
        *out++ = u' ';
        *out++ = hour < 12 ? u'A' : u'P';
        *out++ = u'M';
        return QString(reinterpret_cast<const QChar*>(buf), out - buf);
    }
    case QMetaType::LongLong:
        return QString::number(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Int:
        return QString::number(*static_cast<const int*>(v.constData()));
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        break;
    }
    default:
        break;
    }
    return v.toString();
}

void SetUpResultGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips)
{
    grid->clear();
    grid->setRowCount(2);
    layOut(grid, formatString, extraTwips);
}

void ShowResultGrid(QTableWidget* grid, const QString& formatString, const QList<int>& extraTwips, db::Recordset& rs,
                    const QStringList& fields)
{
    const QList<int> columns = fieldColumns(rs, fields);
    const GridBatch batch(grid);
    // As a new layout: nothing current or selected, the list from its top.
    grid->setCurrentItem(nullptr);
    grid->clearSelection();
    const int total = std::max(0, rs.recordCount() - rs.position());
    grid->setRowCount(1 + std::max(1, total));
    layOut(grid, formatString, extraTwips);
    if (total == 0) {
        const QSignalBlocker quiet(grid->model());
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->item(1, c))
                grid->setItem(1, c, nullptr);
    }
    writeRows(grid, rs, columns);
    grid->scrollToTop();
}

GridBatch::GridBatch(QTableWidget* grid) : grid_(grid), updates_(grid->updatesEnabled())
{
    grid_->setUpdatesEnabled(false);
}

GridBatch::~GridBatch()
{
    grid_->viewport()->update();
    grid_->setUpdatesEnabled(updates_);
}

void GridBatch::setItem(int row, int column, QTableWidgetItem* item)
{
    // The model's per-cell signal is held back: the view repaints once when the batch ends.
    const QSignalBlocker quiet(grid_->model());
    grid_->setItem(row, column, item);
}

QTableWidgetItem* ResultValueItem(const QVariant& value)
{
    return new ResultItem(value);
}

int FillResultGrid(QTableWidget* grid, db::Recordset& rs, const QStringList& fields)
{
    const QList<int> columns = fieldColumns(rs, fields);
    const int total = rs.recordCount() - rs.position();
    if (total <= 0)
        return 0;
    const GridBatch batch(grid);
    grid->setRowCount(1 + total);
    writeRows(grid, rs, columns);
    return total;
}

void WriteResultCells(QTableWidget* grid, db::Recordset& rs)
{
    QList<int> columns;
    for (int f = 0; f < rs.fieldCount(); ++f)
        columns << f;
    writeRows(grid, rs, columns, false);
}

void SetResultRowBrush(QTableWidget* grid, int row, const QBrush& brush)
{
    ResultStoreHolder* holder = holderOf(grid);
    ResultStore* store = holder ? holder->store.get() : nullptr;
    const int n = store ? int(store->columns.size()) : 0;
    if (store && row >= 1 && qsizetype(row) * n <= store->cells.size()) {
        if (store->rowBrushes.size() < row)
            store->rowBrushes.resize(row);
        store->rowBrushes[row - 1] = brush;
    }
    // A cell that does not read the store has the colour set on it.
    const QSignalBlocker quiet(grid->model());
    for (int c = 1; c <= n; ++c) {
        const qsizetype slot = qsizetype(row - 1) * n + (c - 1);
        if (slot < store->cells.size() && store->cells.at(slot) && store->cells.at(slot)->tableWidget() == grid)
            continue;
        QTableWidgetItem* item = grid->item(row, c);
        if (!item)
            grid->setItem(row, c, item = new QTableWidgetItem);
        item->setBackground(brush);
    }
    grid->viewport()->update();
}

QString ResultCell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace workbench
