#include "ui/EntryGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

namespace ui {

core::Money leadingNumber(const QString& text)
{
    // As Money::fromString reads the sign, the digits and the fraction's: more than four
    // places round half away from zero, beyond the range of an amount is no usable number.
    using Wide = __int128;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto digit = [&](qsizetype at) { return at < n && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    while (i < n && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    bool any = false;
    Wide whole = 0;
    for (; digit(i); ++i) {
        any = true;
        whole = whole * 10 + (text.at(i).unicode() - u'0');
        if (whole > Wide(INT64_MAX))
            return core::Money();
    }
    Wide fraction = 0;
    int places = 0;
    bool roundUp = false;
    if (i < n && text.at(i) == u'.') {
        for (++i; digit(i); ++i, ++places) {
            any = true;
            const int d = text.at(i).unicode() - u'0';
            if (places < core::Money::kDecimals)
                fraction = fraction * 10 + d;
            else if (places == core::Money::kDecimals)
                roundUp = d >= 5;
        }
    }
    if (!any)
        return core::Money();
    for (int p = places; p < core::Money::kDecimals; ++p)
        fraction *= 10;
    const Wide magnitude = whole * core::Money::kScale + fraction + (roundUp ? 1 : 0);
    const Wide raw = negative ? -magnitude : magnitude;
    if (raw > INT64_MAX || raw < INT64_MIN)
        return core::Money();
    return core::Money::fromRaw(static_cast<std::int64_t>(raw));
}

namespace {

// The prompt of a column; empty leaves the prompt line as it is.
QString promptFor(int col)
{
    switch (col) {
    case 2:
        return QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key");
    case 4:
        return QStringLiteral("Type how many quantity to charge...");
    case 6:
        return QStringLiteral("Type the total amount to charge.....");
    default:
        return QString();
    }
}

} // namespace

EntryGridModel::EntryGridModel()
{
    setChargeTables();
    reset({}, 11);
}

void EntryGridModel::setChargeTables()
{
    LockedColumns = {false, false, false, true, false, true, true, true, true};
    ColumnMaxLength = {0, 6, 8, 35, 0, 0, 0, 0};
    NumericColumns = {false, false, false, false, true, true, true, false, false};
    RowCounter = 1;
}

QString EntryGridModel::cell(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols_)
        return QString();
    return cells_.at(row).at(col);
}

void EntryGridModel::setCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols_)
        return;
    cells_[row][col] = text;
}

void EntryGridModel::appendRow()
{
    QStringList blank;
    for (int c = 0; c < cols_; ++c)
        blank.append(QString());
    cells_.append(blank);
}

void EntryGridModel::removeRow(int row)
{
    if (row < 1 || row >= rows())
        return;
    cells_.removeAt(row);
    if (row_ >= rows())
        row_ = rows() - 1;
}

void EntryGridModel::reset(const QStringList& headers, int cols)
{
    cols_ = cols;
    cells_.clear();
    appendRow();
    for (int c = 0; c < cols_ && c < headers.size(); ++c)
        cells_[0][c] = headers.at(c);
    appendRow();
    cells_[1][0] = QStringLiteral("1");
    row_ = 1;
    col_ = 1;
}

void EntryGridModel::setCurrent(int row, int col)
{
    row_ = qBound(1, row, qMax(1, rows() - 1));
    col_ = qBound(0, col, qMax(0, cols_ - 1));
}

int EntryGridModel::rowStep(int delta) const
{
    const int target = row_ + delta;
    return target >= 1 && target < rows() ? target : -1;
}

void EntryGridModel::moveTo(int row, int col)
{
    LeaveCell();
    setCurrent(row, col);
}

void EntryGridModel::placeBox(int intCol, int introw, const QString& codePrompt, bool skipped)
{
    if (intCol == 1)
        message = codePrompt;
    else if (!promptFor(intCol).isEmpty())
        message = promptFor(intCol);
    // The box always stands over the cell it edits.
    if (!skipped) {
        box.row = introw;
        box.col = intCol;
        box.visible = true;
    }
    box.text = cell(introw, intCol);
}

namespace {
const QString kShortCodePrompt = QStringLiteral("Type the Charging Code..(See Department Codes for the list)");
}

void EntryGridModel::PutTextBox(int intCol, int introw)
{
    placeBox(intCol, introw,
             QStringLiteral("Type the Charging Code..(See Department Codes for the list) click View help Code to "
                            "view List of Code"),
             ExcemptCol(intCol));
}

void EntryGridModel::PutTextBox1(int intCol, int introw)
{
    placeBox(intCol, introw, kShortCodePrompt, ExcemptCol1(intCol));
}

void EntryGridModel::PutTextBoxReturn(int intCol, int introw)
{
    placeBox(intCol, introw, kShortCodePrompt, ExcemptCol(intCol));
}

bool EntryGridModel::ExcemptCol(int intCol) const
{
    for (int i = 0; i <= 5; ++i)
        if (SkipColumns[i] == intCol)
            return true;
    return false;
}

bool EntryGridModel::ExcemptCol1(int intCol) const
{
    for (int i = 0; i <= 6; ++i)
        if (SkipColumns[i] == intCol + 2)
            return true;
    return false;
}

bool EntryGridModel::passesOver(int col) const
{
    if (ExcemptCol(col))
        return true;
    if (!allowEditAmount)
        return false;
    return col >= LockedColumns.size() || LockedColumns.at(col);
}

bool EntryGridModel::CompleteRow(int introw) const
{
    const EntryGridColumns& k = columns;
    const bool priced = leadingNumber(cell(introw, k.unitPrice)) > core::Money() &&
                        leadingNumber(cell(introw, k.amount)) > core::Money();
    if (priced && !cell(introw, k.quantity).isEmpty() && !cell(introw, k.item).isEmpty() &&
        !cell(introw, k.department).isEmpty())
        return true;
    // A row without department (a package row) counts while the current row is a stock row.
    if (!priced || cell(introw, k.stat).isEmpty() || cell(introw, k.quantity).isEmpty() ||
        cell(introw, k.item).isEmpty())
        return false;
    return Check_LocationID && Check_LocationID(cell(row_, k.department).trimmed());
}

bool EntryGridModel::CompleteRowDoctor(int) const
{
    return cell(row_, columns.department) == doctorDepartment && col_ == columns.unitPrice;
}

void EntryGridModel::AddRow(int introw)
{
    addRowAfter(introw, [this](int r) { return CompleteRow(r); });
}

void EntryGridModel::addRowAfter(int introw, const std::function<bool(int row)>& complete)
{
    if (rows() > 2 && !complete(rows() - 1))
        return;
    if (!complete(introw))
        return;
    AddRow1();
}

void EntryGridModel::AddRow1(int)
{
    ++RowCounter;
    appendRow();
    setCell(rows() - 1, 0, ordinalPrefix + QString::number(RowCounter));
}

void EntryGridModel::AddRowDoctor(int introw)
{
    AddRow1(introw);
}

bool EntryGridModel::CheckDepartment(const QString& strDept) const
{
    return departmentCodes.contains(strDept);
}

void EntryGridModel::DeleteRow(int introw)
{
    if (!removeDataRow(introw)) {
        // The first row stays, with its Stat and Location; the hidden package
        // columns go too, so that a line typed into it is not taken for a package item.
        for (int c = 1; c <= (DeleteRowEmptiesStat ? 7 : 6); ++c)
            setCell(row_, c, QString());
        for (int c = 9; c <= 10; ++c)
            setCell(row_, c, QString());
    }
    // The box goes to column 1 of the last row, which becomes the current cell.
    setCurrent(rows() - 1, 1);
    box.text = cell(rows() - 1, 1);
    PutTextBox(1, rows() - 1);
}

bool EntryGridModel::removeDataRow(int introw)
{
    if (introw == 1)
        return false;
    removeRow(introw);
    --RowCounter;
    return true;
}

bool EntryGridModel::Check_Code(const QString& strCode) const
{
    const QString dept = cell(row_, columns.department).trimmed();
    const QString code = strCode.trimmed();
    for (int i = 1; i <= rows() - 2; ++i) {
        if (i == row_)
            continue;
        if (cell(i, columns.department).trimmed() == dept && cell(i, columns.item).trimmed() == code)
            return true;
    }
    return false;
}

bool EntryGridModel::QualifiedRow(int introw, int lastCol) const
{
    const int last = lastCol < 0 ? cols_ - 1 : lastCol;
    for (int c = 1; c <= last; ++c)
        if (!cell(introw, c).trimmed().isEmpty())
            return true;
    return false;
}

void EntryGridModel::openBox()
{
    box.text = cell(row_, col_);
    box.row = row_;
    box.col = col_;
    box.visible = true;
    box.focus = true;
}

void EntryGridModel::storeBox()
{
    setCell(row_, col_, box.text);
}

bool EntryGridModel::moveToNextOpenCell(std::span<const bool> closed, const std::function<bool()>& addRow,
                                        bool wrapOnly)
{
    const int count = int(closed.size());
    const int row = row_;
    if (!wrapOnly)
        for (int c = col_ + 1; c < count; ++c)
            if (!closed[c]) {
                setCurrent(row, c);
                return true;
            }
    int first = columns.department;
    while (first < count && closed[first])
        ++first;
    if (row == rows() - 1 && !addRow())
        return false;
    setCurrent(row + 1, first);
    return true;
}

bool EntryGridModel::IsItemInOtherRow(int row, const QString& department, const QString& item) const
{
    for (int r = 1; r < rows(); ++r)
        if (r != row && cell(r, columns.department) == department && cell(r, columns.item) == item)
            return true;
    return false;
}

void EntryGridModel::ComputeRowAmount(int row)
{
    setCell(row, columns.amount,
            (leadingNumber(cell(row, columns.unitPrice)) * leadingNumber(cell(row, columns.quantity)))
                .format(QStringLiteral("0.00")));
}

bool EntryGridModel::itemKeyDown(int keyCode, const std::function<void()>& enter,
                                 const std::function<void()>& enterCell, const std::function<void()>& leave)
{
    switch (keyCode) {
    case kKeyEnter:
        enter();
        return true;
    case kKeyUp:
    case kKeyDown:
        if (const int row = rowStep(keyCode == kKeyUp ? -1 : 1); row >= 0) {
            if (leave)
                leave();
            setCurrent(row, col_);
            enterCell();
        }
        return true;
    default:
        return false;
    }
}

bool EntryGridModel::removeCurrentRow()
{
    if (rows() > 2) {
        removeRow(row_);
        box.text = cell(row_, col_);
        return true;
    }
    box.text.clear();
    for (int c = 1; c < cols_; ++c)
        setCell(row_, c, QString());
    return false;
}

DoctorRowColumns::DoctorRowColumns(std::span<bool> closed, const EntryGridColumns& k, bool doctorRow)
    : closed_(closed), cols_{k.unitPrice, k.quantity, k.amount}
{
    for (int i = 0; i < 3; ++i)
        saved_[i] = closed_[cols_[i]];
    if (doctorRow) {
        closed_[k.unitPrice] = true;
        closed_[k.quantity] = true;
        closed_[k.amount] = false;
    }
}

DoctorRowColumns::~DoctorRowColumns()
{
    for (int i = 0; i < 3; ++i)
        closed_[cols_[i]] = saved_[i];
}

core::Money EntryGridModel::grandTotal() const
{
    core::Money sum;
    for (int r = 1; r < rows(); ++r)
        sum += leadingNumber(cell(r, columns.amount));
    return sum;
}

void EntryGridModel::ComputeGrandTotal()
{
    total = grandTotal().format(QStringLiteral("0.00"));
}

void EntryGridModel::Renumber()
{
    for (int r = 1; r < rows(); ++r)
        setCell(r, 0, QString::number(r));
}

void EntryGridModel::DepartmentAccepted(const QString& department)
{
    const bool doctor = department == doctorDepartment;
    if (allowEditAmount) {
        SkipColumns[1] = 3;
        SkipColumns[2] = 5;
    } else if (doctor) {
        SkipColumns[1] = 3;
        SkipColumns[2] = 7;
        SkipColumns[3] = 7;
        LockedColumns[columns.unitPrice] = false;
    } else {
        SkipColumns[1] = 3;
        SkipColumns[2] = 6;
        SkipColumns[3] = 5;
    }
    if (!cell(row_, columns.department).isEmpty())
        LockedColumns[columns.stat] = false;
}

void EntryGridModel::EnterCell()
{
    if (col_ >= LockedColumns.size() || !LockedColumns.at(col_)) {
        box.text = cell(row_, col_);
        box.row = row_;
        box.col = col_;
        box.visible = true;
        box.focus = true;
        GotFocus();
    }
    if (cell(row_, columns.department) != doctorDepartment)
        LockedColumns[columns.unitPrice] = true;
}

void EntryGridModel::LeaveCell()
{
    box.visible = false;
    box.text.clear();
    if (CompleteRow(row_) && col_ < 8)
        AddRow(row_);
}

void EntryGridModel::GotFocus()
{
    box.maxLength = ColumnMaxLength.value(col_, 0);
}

void EntryGridModel::nextRow()
{
    moveTo(row_ < rows() - 1 ? row_ + 1 : row_, 1);
}

void EntryGridModel::enter()
{
    const EntryGridColumns& k = columns;
    const int atEnter = col_;
    if (atEnter == k.quantity) {
        if (quantityEntered)
            quantityEntered();
        ComputeGrandTotal();
    }
    const bool hasStep = atEnter == k.department || atEnter == k.item || atEnter == k.quantity ||
                         atEnter == k.unitPrice || atEnter == k.stat;
    if (hasStep) {
        StepResult result = StepResult::Accept;
        if (columnStep) {
            result = columnStep(atEnter);
        } else {
            setCell(row_, atEnter, box.text);
            if (atEnter == k.department)
                DepartmentAccepted(box.text);
        }
        if (result == StepResult::Stop)
            return;

        // The Enter tail, on the row and column as the step left them.
        const QString dept = cell(row_, k.department);
        if (CompleteRow(row_))
            AddRow(row_);
        if (dept == doctorDepartment && atEnter == k.unitPrice && CompleteRowDoctor()) {
            nextRow();
        } else if (col_ == k.quantity && Check_LocationID && Check_LocationID(dept.trimmed())) {
            AddRow(row_);
            LockedColumns[k.stat] = true;
            nextRow();
        } else if ((col_ == k.stat && dept != doctorDepartment) || (col_ == k.unitPrice && !FixRateItem)) {
            nextRow();
        } else {
            for (int c = col_ + 1; c < cols_; ++c)
                if (!passesOver(c)) {
                    moveTo(row_, c);
                    break;
                }
        }
    }
    ComputeGrandTotal();
    EnterCell();
}

bool EntryGridModel::KeyDown(int keyCode)
{
    if (keyDown)
        return keyDown(keyCode);
    switch (keyCode) {
    case kKeyEnter:
    case kKeyEnd:
    case kKeyHome:
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
        break;
    default:
        return false;
    }
    if (allowEditAmount) {
        SkipColumns[1] = 3;
        SkipColumns[2] = 6;
    }
    switch (keyCode) {
    case kKeyHome:
        for (int c = col_ - 1; c >= 1; --c)
            if (!passesOver(c)) {
                moveTo(row_, c);
                break;
            }
        break;
    case kKeyEnd:
        for (int c = col_ + 1; c <= cols_ - 1; ++c)
            if (!passesOver(c)) {
                moveTo(row_, c);
                break;
            }
        break;
    case kKeyUp:
        if (row_ > 1)
            moveTo(row_ - 1, col_);
        break;
    case kKeyDown:
        if (row_ < rows() - 1)
            moveTo(row_ + 1, col_);
        break;
    case kKeyLeft:
    case kKeyRight:
        return false; // the caret moves inside the box
    case kKeyEnter:
        enter();
        return true;
    default:
        break;
    }
    EnterCell();
    return true;
}

int EntryGridModel::KeyPress(int keyAscii)
{
    if (keyPress)
        return keyPress(keyAscii);
    if (col_ == columns.unitPrice && keyAscii == kKeyEnter)
        AddRow(row_);
    if (NumericColumns.value(col_, false)) {
        if (!(keyAscii == 0 || keyAscii == 8 || (keyAscii >= '.' && keyAscii <= '9')))
            return 0;
    } else {
        keyAscii = upperCaseKey ? upperCaseKey(keyAscii)
                                : (keyAscii >= 32 && keyAscii <= 0xFFFF ? QChar(char16_t(keyAscii)).toUpper().unicode()
                                                                        : keyAscii);
    }
    if (col_ == columns.quantity && keyAscii == '.')
        return 0;
    return keyAscii;
}

void EntryGridModel::F3()
{
    DeleteRow(row_);
    Renumber();
    ComputeGrandTotal();
}

// ---------------------------------------------------------------------------

EntryGrid::EntryGrid(QWidget* parent) : QWidget(parent)
{
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("mshflexEntry"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setHighlightSections(false);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setDefaultSectionSize(22);

    entry = new QLineEdit(table->viewport());
    entry->setObjectName(QStringLiteral("txtEntry"));
    entry->setFrame(false);
    entry->hide();
    entry->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    table->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);

    connect(entry, &QLineEdit::textEdited, this, [this](const QString& text) { model.box.text = text; });
    connect(table, &QTableWidget::currentCellChanged, this, [this](int tableRow, int col, int, int) {
        if (syncing_ || tableRow < 0 || col < 0)
            return;
        const int row = tableRow + 1; // the table shows data row r in its row r - 1
        guardedRun([this, row, col] {
            if (model.cellChanged) {
                model.cellChanged(row, col);
                return;
            }
            model.moveTo(row, col);
            model.EnterCell();
        });
    });
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeBox(); });
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeBox(); });
    refresh();
}

void EntryGrid::setColumnWidthsTwips(const QList<int>& twips)
{
    for (int c = 0; c < twips.size() && c < table->columnCount(); ++c) {
        table->setColumnHidden(c, twips.at(c) <= 0);
        if (twips.at(c) > 0)
            table->setColumnWidth(c, twips.at(c) / 15);
    }
    placeBox();
}

void EntryGrid::guardedRun(const std::function<void()>& operation)
{
    if (handlerGuard)
        handlerGuard(operation);
    else
        operation();
    refresh();
}

void EntryGrid::run(const std::function<void()>& operation)
{
    operation();
    refresh();
}

void EntryGrid::refresh()
{
    syncing_ = true;
    const int rows = model.rows() - 1;
    if (table->columnCount() != model.cols())
        table->setColumnCount(model.cols());
    table->setHorizontalHeaderLabels(model.headers());
    table->setRowCount(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < model.cols(); ++c) {
            QTableWidgetItem* item = table->item(r - 1, c);
            const QString text = model.cell(r, c);
            if (!item)
                table->setItem(r - 1, c, new QTableWidgetItem(text));
            else if (item->text() != text)
                item->setText(text);
        }
    if (table->currentRow() != model.row() - 1 || table->currentColumn() != model.col())
        table->setCurrentCell(model.row() - 1, model.col());
    if (entry->text() != model.box.text)
        entry->setText(model.box.text);
    entry->setMaxLength(model.box.maxLength > 0 ? model.box.maxLength : 32767);
    placeBox();
    entry->setVisible(model.box.visible);
    if (model.box.visible && model.box.focus) {
        entry->selectAll();
        if (isVisible())
            entry->setFocus();
    }
    model.box.focus = false;
    if (messageLabel)
        messageLabel->setText(model.message);
    if (totalBox)
        totalBox->setText(model.total);
    syncing_ = false;
}

void EntryGrid::placeBox()
{
    if (model.box.row < 1 || model.box.row >= model.rows())
        return;
    const QRect r = table->visualRect(table->model()->index(model.box.row - 1, model.box.col));
    if (r.isValid())
        entry->setGeometry(r);
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == entry || watched == table->viewport()))
        emit clicked(watched == entry);
    if (watched == table->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeBox();
    // Keys typed on the grid itself go to the entry box where it stands; keys the box left
    // unhandled come up through the grid and stay where they are.
    if (watched == table && event->type() == QEvent::KeyPress && entry->isVisible() && entry->isEnabled() &&
        !forwarding_) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QString typed = key->text();
        if ((enter || (!typed.isEmpty() && typed.at(0).isPrint())) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            entry->setFocus(Qt::OtherFocusReason);
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), typed, key->isAutoRepeat());
            forwarding_ = true;
            QCoreApplication::sendEvent(entry, &again);
            forwarding_ = false;
            return true;
        }
    }
    if (watched == entry && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = kKeyEnter;
            break;
        case Qt::Key_End:
            code = kKeyEnd;
            break;
        case Qt::Key_Home:
            code = kKeyHome;
            break;
        case Qt::Key_Left:
            code = kKeyLeft;
            break;
        case Qt::Key_Up:
            code = kKeyUp;
            break;
        case Qt::Key_Right:
            code = kKeyRight;
            break;
        case Qt::Key_Down:
            code = kKeyDown;
            break;
        default:
            break;
        }
        if (code != 0) {
            model.box.text = entry->text();
            bool acted = false;
            guardedRun([&] {
                acted = model.KeyDown(code);
                if (code == kKeyEnter && !model.keyDown)
                    model.KeyPress(kKeyEnter);
            });
            return acted;
        }
        const QString typed = key->text();
        if (typed.isEmpty() || (typed.at(0).unicode() < 32 && typed.at(0).unicode() != 8) ||
            typed.at(0).unicode() == 127)
            return false;
        QString kept;
        for (const QChar c : typed) {
            const int k = model.KeyPress(c.unicode());
            if (k > 0 && k <= 0xFFFF)
                kept += QChar(char16_t(k));
        }
        if (kept == typed)
            return false;
        if (!kept.isEmpty() && kept.at(0).unicode() >= 32) {
            entry->insert(kept);
            model.box.text = entry->text();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
