#include "requests/frmReturn.h"

#include "requests/PatientPanel.h"
#include "requests/frmListPosted.h"
#include "requests/frmPendingReturnedItems.h"

#include "components/dispenselog/IssuedItems.h"
#include "components/patientcore/PatientLoader.h"
#include "components/pharmapick/DrugItem.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/PatientLookups.h"
#include "shared/StockLookups.h"
#include "shared/clsParameters.h"
#include "shared/frmTransaction_UserValidation.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace requests {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
const QString kOverIssued = QStringLiteral("Quantity returned is greater than quantity issued.");
constexpr int kTwipsPerPixel = 15;
// The editor's skip list: these columns never receive the box.
constexpr std::array<int, 9> kSkipped = {2, 3, 5, 6, 8, 9, 10, 11, 0};

// The leading number of a cell's text; none counts 0.
core::Money number(const QString& text)
{
    return ui::leadingNumber(text);
}

double toDouble(const core::Money& m)
{
    return m.toString().toDouble();
}

double rounded(const QString& box)
{
    const double value = std::nearbyint(toDouble(number(box))); // halves to even
    return std::min(value, 32767.0);
}

QString numberText(double value)
{
    return QString::number(value, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

QString SpinUp(const QString& box)
{
    return QString::number(qint64(std::min(rounded(box) + 1, 32767.0)));
}

QString SpinDown(const QString& box)
{
    if (rounded(box) <= 0)
        return box;
    return numberText(toDouble(number(box)) - 1);
}

frmReturn& frmReturn::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmReturn)
        ctx.gFrmReturn = std::make_shared<frmReturn>(ctx);
    return static_cast<frmReturn&>(*ctx.gFrmReturn);
}

frmReturn::frmReturn(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Post Returned Medicines"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setModal(true);

    QLabel* labels[10] = {};
    auto* fraPatInfo = makePatientPanel(this, labels, {9, 0, 4, 2, 3, 1, 7, 8});
    auto* panel = static_cast<QGridLayout*>(fraPatInfo->layout());
    const struct {
        int index;
        const char* caption;
        int column;
    } extra[2] = {{5, "Credit Memo", 0}, {6, "Total Charges", 2}};
    for (const auto& e : extra) {
        auto* caption = new QLabel(QString::fromUtf8(e.caption), fraPatInfo);
        auto* value = new QLabel(fraPatInfo);
        value->setObjectName(QStringLiteral("lblPatInfo%1").arg(e.index));
        value->setStyleSheet(QStringLiteral("QLabel { background-color: white; border: 1px solid gray; }"));
        value->setMinimumHeight(20);
        labels[e.index] = value;
        panel->addWidget(caption, 3, e.column);
        panel->addWidget(value, 3, e.column + 1);
    }
    for (int i = 0; i < 10; ++i)
        lblPatInfo[size_t(i)] = labels[i];

    auto* Frame1 = new QGroupBox(QStringLiteral("Items to be Returned"), this);
    flexMSEntry = new QTableWidget(kLines, kColumns, Frame1);
    flexMSEntry->setObjectName(QStringLiteral("flexMSEntry"));
    flexMSEntry->setHorizontalHeaderLabels({QStringLiteral("Charge Slip"), QStringLiteral("Code"),
                                            QStringLiteral("Product Description"), QStringLiteral("Qty. Issued"),
                                            QStringLiteral("Qty. Returned"), QStringLiteral("Stock"),
                                            QStringLiteral("Amount"), QStringLiteral("Remarks/Reason")});
    flexMSEntry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMSEntry->setSelectionMode(QAbstractItemView::SingleSelection);
    // Hiding the focused box passes the focus on: a Tab through the cells would move the current cell.
    flexMSEntry->setTabKeyNavigation(false);
    flexMSEntry->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int widths[8] = {1120, 1035, 3175, 1120, 1370, 770, 1270, 4240};
    for (int c = 0; c < 8; ++c)
        flexMSEntry->setColumnWidth(c, widths[c] / kTwipsPerPixel);
    for (int c = 8; c < kColumns; ++c)
        flexMSEntry->setColumnHidden(c, true);
    // The columns keep their widths; the lines scroll sideways within the window.

    txtEntry = new QLineEdit(flexMSEntry->viewport());
    txtEntry->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFC0C0; }"));
    QFont entryFont(QStringLiteral("Arial"), 8);
    entryFont.setBold(true);
    txtEntry->setFont(entryFont);
    txtEntry->setFrame(false);
    txtEntry->hide();
    cmdEntry = new QToolButton(flexMSEntry->viewport());
    cmdEntry->setText(QStringLiteral("..."));
    cmdEntry->setFixedWidth(22); // its width places the box before it is first shown
    cmdEntry->hide();
    UpDown = new QWidget(flexMSEntry->viewport());
    auto* spin = new QVBoxLayout(UpDown);
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    cmdSpinUp = new QToolButton(UpDown);
    cmdSpinUp->setArrowType(Qt::UpArrow);
    cmdSpinDown = new QToolButton(UpDown);
    cmdSpinDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {cmdSpinUp, cmdSpinDown}) {
        b->setFixedWidth(16);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        spin->addWidget(b);
    }
    UpDown->setFixedWidth(16);
    UpDown->hide();

    mshflexReturnDrugs = new QTableWidget(this);
    mshflexReturnDrugs->hide();

    cmdPosted = new QPushButton(QStringLiteral("List of Posted Medicines"), Frame1);
    cmdRevoke = new QPushButton(QStringLiteral("&Pending Requests"), Frame1);
    for (QPushButton* b : {cmdPosted, cmdRevoke})
        b->setToolTip(QStringLiteral("Posted Mediciines"));
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdPosted);
    listButtons->addWidget(cmdRevoke);
    listButtons->addStretch(1);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(flexMSEntry, 1);
    frame->addLayout(listButtons);

    cmdPrintSave = new QPushButton(QStringLiteral("&Send"), this);
    QFont bold = font();
    bold.setBold(true);
    cmdPrintSave->setFont(bold);
    cmdClearRow = new QPushButton(QStringLiteral("&Delete Row"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setToolTip(QStringLiteral("Save Entry"));
    cmdSave->hide();
    cmdSave->setEnabled(false);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {cmdPrintSave, cmdClearRow, cmdClose}) {
        b->setFixedSize(1600 / kTwipsPerPixel, 850 / kTwipsPerPixel);
        b->setAutoDefault(false);
        side->addWidget(b);
    }
    side->addStretch(1);
    for (QPushButton* b : {cmdPosted, cmdRevoke, cmdSave})
        b->setAutoDefault(false);

    auto* body = new QHBoxLayout;
    body->addWidget(Frame1, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatInfo);
    layout->addLayout(body, 1);
    ui::fitToScreen(*this, QSize(12225 / kTwipsPerPixel, 7200 / kTwipsPerPixel));

    txtEntry->installEventFilter(this);
    flexMSEntry->installEventFilter(this);
    flexMSEntry->viewport()->installEventFilter(this);

    auto guard = [this](const QString& action, auto handler) {
        return [this, action, handler] { ui::guarded(ctx_, this, action, handler); };
    };
    connect(flexMSEntry, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
        if (!syncing_)
            enterCell();
    });
    connect(flexMSEntry, &QTableWidget::cellClicked, this, [this](int, int) { clickRule(); });
    connect(flexMSEntry->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { GridScrolled(); });
    connect(cmdEntry, &QToolButton::clicked, this, guard(QStringLiteral("pick the item"), [this] { ItemPick(); }));
    connect(cmdSpinUp, &QToolButton::clicked, this, [this] { SpinUpClicked(); });
    connect(cmdSpinDown, &QToolButton::clicked, this, [this] { SpinDownClicked(); });
    connect(cmdPrintSave, &QPushButton::clicked, this,
            guard(QStringLiteral("send the returned items"), [this] { cmdPrintSave_Click(); }));
    connect(cmdSave, &QPushButton::clicked, this,
            guard(QStringLiteral("send the returned items"), [this] { cmdSave_Click(); }));
    connect(cmdClearRow, &QPushButton::clicked, this, [this] { cmdClearRow_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdPosted, &QPushButton::clicked, this,
            guard(QStringLiteral("list the posted items"), [this] { cmdPosted_Click(); }));
    connect(cmdRevoke, &QPushButton::clicked, this,
            guard(QStringLiteral("list the pending requests"), [this] { cmdRevoke_Click(); }));
}

void frmReturn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    closing_ = false;
    ui::guarded(ctx_, this, QStringLiteral("load the returns window"), [this] { Form_Load(); });
}

QString frmReturn::box(int index) const
{
    return lblPatInfo[size_t(index)]->text();
}

QString frmReturn::cell(int line, int column) const
{
    const QTableWidgetItem* item = flexMSEntry->item(line - 1, column);
    return item ? item->text() : QString();
}

void frmReturn::setCell(int line, int column, const QString& text)
{
    if (line < 1 || line > kLines)
        return;
    QTableWidgetItem* item = flexMSEntry->item(line - 1, column);
    if (!item) {
        item = new QTableWidgetItem;
        flexMSEntry->setItem(line - 1, column, item);
    }
    item->setText(text);
}

int frmReturn::currentLine() const
{
    return std::max(flexMSEntry->currentRow(), 0) + 1;
}

int frmReturn::currentColumn() const
{
    return std::max(flexMSEntry->currentColumn(), 0);
}

void frmReturn::setCurrent(int line, int column)
{
    flexMSEntry->setCurrentCell(std::clamp(line, 1, kLines) - 1, column);
}

void frmReturn::Form_Load()
{
    if (ReturnOrAdjustment == 1 || ReturnOrAdjustment == 2)
        setWindowTitle((ReturnOrAdjustment == 1 ? QStringLiteral("Post Returned ") : QStringLiteral("Adjust Posted ")) +
                       (isCSRMode_ ? QStringLiteral("Supplies") : QStringLiteral("Medicines")));
    else
        setWindowTitle(QStringLiteral("Post Returned Medicines"));
    cmdPosted->setText(QStringLiteral("List of Posted ") +
                       (isCSRMode_ ? QStringLiteral("Supplies") : QStringLiteral("Medicines")));

    syncing_ = true;
    flexMSEntry->clearContents();
    flexMSEntry->setEnabled(false);
    syncing_ = false;
    const int height = flexMSEntry->verticalHeader()->defaultSectionSize();
    txtEntry->setFixedHeight(height - 2);
    cmdEntry->setFixedHeight(height - 2);
    UpDown->setFixedHeight(height - 2);
    CopyEntriesToReturnGrid();
    moveNext_ = movePrevious_ = moveUp_ = moveDown_ = pageUp_ = pageDown_ = false;
    placeUp_ = placeDown_ = false;
    firstFocus_ = true;
    hideEditor();

    components::PatientLoader& loader = components::PatientLoader::instance(ctx_);
    if (!PatientID.isEmpty() && loader.LoadInfo(PatientID)) {
        const QString blank = QStringLiteral(" ");
        lblPatInfo[0]->setText(blank + loader.HospitalNumber);
        lblPatInfo[1]->setText(blank + loader.StationID + QStringLiteral(" - ") + loader.Station);
        lblPatInfo[2]->setText(blank + loader.PatientName);
        lblPatInfo[3]->setText(blank + loader.Doctor);
        lblPatInfo[4]->setText(blank + loader.RoomNumber);
        lblPatInfo[7]->setText(blank + loader.Age);
        lblPatInfo[8]->setText(blank + loader.Sex.left(1));
        lblPatInfo[9]->setText(blank + loader.AdmissionNumber);
        components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
        setCreditMemoBox(blank + (ReturnOrAdjustment == 1 ? drug.ChargeSlip.CurrentCreditMemo()
                                                          : drug.ChargeSlip.CurrentAdjustmentSlip()));
        flexMSEntry->setEnabled(true);
        syncing_ = true;
        flexMSEntry->clearContents(); // resets the model: the current cell is set after it
        setCurrent(1, kCode);
        syncing_ = false;
        txtEntry->clear();
        txtEntry->setMaxLength(32767);
    }
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdClearRow->setEnabled(false);
}

void frmReturn::setCreditMemoBox(const QString& text)
{
    lblPatInfo[5]->setText(text);
    for (int line = 1; line <= kLines; ++line)
        for (int c = 1; c < kColumns; ++c)
            if (flexMSEntry->item(line - 1, c))
                setCell(line, c, QString());
    txtEntry->clear();
    cmdPrintSave->setEnabled(false);
    cmdSave->setEnabled(false);
    hideEditor();
}

bool frmReturn::IsSkippedColumn(int column)
{
    return std::find(kSkipped.begin(), kSkipped.end(), column) != kSkipped.end();
}

void frmReturn::hideEditor()
{
    txtEntry->hide();
    cmdEntry->hide();
    UpDown->hide();
}

void frmReturn::ShowCellEditor(int line, int column)
{
    if (IsSkippedColumn(column))
        return;
    QWidget* sideControl = column == kCode ? static_cast<QWidget*>(cmdEntry) : column == kReturned ? UpDown : nullptr;
    const int sideWidth = sideControl ? sideControl->width() : 0;
    txtEntry->setMaxLength(column == kReturned ? 5 : 32767);
    flexMSEntry->scrollToItem(flexMSEntry->item(line - 1, column) ? flexMSEntry->item(line - 1, column) : nullptr);
    const QRect r = flexMSEntry->visualRect(flexMSEntry->model()->index(line - 1, column));
    txtEntry->setGeometry(r.left(), r.top() + 1, r.width() - sideWidth, r.height() - 2);
    txtEntry->show();
    if (sideControl) {
        sideControl->move(r.left() + r.width() - sideWidth, r.top() + 1);
        sideControl->show();
    }
    if (txtEntry->isEnabled() && txtEntry->isVisible())
        txtEntry->setFocus();
}

void frmReturn::clickRule()
{
    hideEditor();
    int line = currentLine();
    const auto visible = [this](int l) {
        const QRect r = flexMSEntry->visualRect(flexMSEntry->model()->index(l - 1, 0));
        return r.isValid() && flexMSEntry->viewport()->rect().intersects(r);
    };
    if (placeUp_ && !visible(line) && line < kLines)
        line += 1;
    else if (placeDown_ && line < kLines && !visible(line + 1))
        line -= 1;
    placeUp_ = placeDown_ = false;
    if (!IsSkippedColumn(currentColumn()))
        ShowCellEditor(line, currentColumn());
}

void frmReturn::enableButtons()
{
    const bool complete = HasCompleteLine();
    cmdPrintSave->setEnabled(complete);
    cmdClearRow->setEnabled(!IsLineEmpty(currentLine()));
}

void frmReturn::enterCell()
{
    txtEntry->setText(cell(currentLine(), currentColumn()));
    clickRule();
    enableButtons();
}

void frmReturn::GridGotFocus()
{
    if (firstFocus_) {
        firstFocus_ = false;
        clickRule();
    }
    if (moveNext_) {
        int line = currentLine();
        int column = currentColumn();
        if (column > 3) {
            if (line < kLines)
                ++line;
            column = kCode;
        } else {
            for (int c = column + 1; c <= kReturned; ++c)
                if (!IsSkippedColumn(c)) {
                    column = c;
                    break;
                }
        }
        moveNext_ = false;
        setCurrent(line, column);
        clickRule();
    }
    if (movePrevious_) {
        movePrevious_ = false;
        for (int c = currentColumn() - 1; c >= 0; --c)
            if (!IsSkippedColumn(c)) {
                setCurrent(currentLine(), c);
                break;
            }
        clickRule();
    }
    if (moveUp_) {
        moveUp_ = false;
        if (currentLine() > 1)
            setCurrent(currentLine() - 1, currentColumn());
    }
    if (moveDown_) {
        moveDown_ = false;
        if (currentLine() < kLines)
            setCurrent(currentLine() + 1, currentColumn());
    }
    if (pageUp_ || pageDown_) {
        QKeyEvent key(QEvent::KeyPress, pageUp_ ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
        pageUp_ = pageDown_ = false;
        QCoreApplication::sendEvent(flexMSEntry, &key);
    }
    enableButtons();
}

void frmReturn::GridScrolled()
{
    if (currentColumn() != kReturned || !txtEntry->isVisible())
        return;
    setCell(currentLine(), kReturned, txtEntry->text());
    hideEditor();
}

bool frmReturn::IsLineComplete(int line) const
{
    return number(cell(line, kReturned)) > core::Money() && number(cell(line, kAmount)) > core::Money() &&
           !cell(line, kCode).trimmed().isEmpty() && !cell(line, kSlip).trimmed().isEmpty();
}

bool frmReturn::HasCompleteLine() const
{
    for (int line = 1; line <= kLines; ++line)
        if (IsLineComplete(line))
            return true;
    return false;
}

bool frmReturn::IsLineEmpty(int line) const
{
    for (int c = 1; c < kColumns; ++c)
        if (!cell(line, c).trimmed().isEmpty())
            return false;
    return true;
}

int frmReturn::FindItemLine(const QString& itemCode, const QString& chargeSlip) const
{
    for (int line = 1; line <= kLines; ++line)
        if (cell(line, kSlip).trimmed() == chargeSlip.trimmed() && cell(line, kCode).trimmed() == itemCode.trimmed())
            return line;
    return 0;
}

QString frmReturn::TotalAmount() const
{
    core::Money total;
    for (int line = 1; line <= kLines; ++line)
        total = total + number(cell(line, kAmount));
    return total.format(QStringLiteral("###0.00"));
}

QString frmReturn::GetActualAmount(const QString& chargeSlip, const QString& itemCode)
{
    const db::Recordset rs = shared::UserConnection(ctx_).callProcedure(
        QStringLiteral("INVENTORY"), QStringLiteral("Pharma_GetActualAmount"), {chargeSlip, itemCode});
    if (rs.isEmpty() || rs.isNull(QStringLiteral("Amount")))
        return QStringLiteral("0");
    return core::Money::fromVariant(rs.value(QStringLiteral("Amount")))
        .value_or(core::Money())
        .format(QStringLiteral("##########.##"));
}

bool frmReturn::HasPendingReturn(const QString& admission, const QString& chargeSlip, const QString& itemCode)
{
    return !shared::UserConnection(ctx_)
                .firstRows(QStringLiteral("SELECT 1 AS Found FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNUM = ? "
                                          "AND ChargeSlip = ? and ItemID = ? and isnull(RecordStatus,'') = ''"),
                           1, {admission, chargeSlip, itemCode})
                .isEmpty();
}

void frmReturn::emptyLine(int line, bool keepCode, bool keepSlip)
{
    for (int c = 0; c < kColumns; ++c)
        if (!((c == kCode && keepCode) || (c == kSlip && keepSlip)))
            setCell(line, c, QString());
}

void frmReturn::EnterAction()
{
    const int line = currentLine();
    const int column = currentColumn();
    if (column == kCode) {
        ItemPick();
        return;
    }
    if (column == kReturned) {
        const core::Money returned = number(txtEntry->text());
        if (!(number(cell(line, kIssued)) >= returned)) {
            ctx_.messages->show(this, kOverIssued, kNotification, ui::Icon::Warning, ui::Buttons::Ok);
            txtEntry->setFocus();
            return;
        }
        setCell(line, kAmount, (number(cell(line, kUnitAmount)) * returned).format(QStringLiteral("####.00")));
        lblPatInfo[6]->setText(QStringLiteral(" ") + TotalAmount());
    }
    if (column == kReturned || column == kRemarks) {
        setCell(line, column, txtEntry->text());
        hideEditor();
        placeDown_ = true;
        setCurrent(line < kLines ? line + 1 : line, kCode);
    }
}

void frmReturn::ItemPick()
{
    const int line = currentLine();
    const QString admission = PatientID.trimmed();
    components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
    components::IssuedItems& issued = components::IssuedItems::instance(ctx_);
    QString slip = cell(line, kSlip);
    bool listed = false;
    txtEntry->setMaxLength(32767); // the Code column has no limit
    if (drug.QuantityIssued(admission, txtEntry->text().trimmed()) == 0) {
        if (!txtEntry->text().trimmed().isEmpty())
            ctx_.messages->information(this, QStringLiteral("That medicine was not posted to the patient."),
                                       kNotification);
        // The list of the window's own kind, for either call.
        issued.DrugsORCSR = !isCSRMode_;
        if (cell(line, kSlip).isEmpty()) {
            txtEntry->setText(issued.ListIssuedbyDrugs(admission, isCSRMode_
                                                                      ? QStringLiteral("List of Issued Supplies")
                                                                      : QStringLiteral("List of Issued Medicines")));
            slip = issued.ChargeSlip;
        } else {
            txtEntry->setText(issued.ShowList(admission, cell(line, kSlip).trimmed(), lblPatInfo[2]));
        }
        listed = true;
        if (txtEntry->text().trimmed().isEmpty()) {
            // Nothing picked: no line is searched for an empty code.
            txtEntry->clear();
            txtEntry->setFocus();
            return;
        }
    }
    if (HasPendingReturn(admission, slip, txtEntry->text())) {
        ctx_.messages->information(
            this, QStringLiteral("Pending return request was detected for this item with the same chargeslip."),
            kNotification);
        txtEntry->clear();
        txtEntry->setFocus();
        return;
    }
    const QString code = txtEntry->text().trimmed();
    bool ok = true;
    const int found = FindItemLine(code, slip);
    if (found == 0) {
        QString at = location();
        if (!drug.SearchDrug(txtEntry->text(), at, QVariant(), box(9))) {
            ok = false;
        } else {
            // Another item on this line: nothing of the earlier one stays.
            if (cell(line, kCode).trimmed() != code)
                emptyLine(line, false, true);
            setCell(line, kDescription, drug.DrugName + u' ' + drug.Description);
            setCell(line, kStock, numberText(drug.Invent.stockOnhand));
            const double quantity = listed ? issued.IssuedQuantity : toDouble(number(cell(line, kIssued)));
            if (quantity > 0)
                setCell(line, kUnitAmount, GetActualAmount(slip.trimmed(), code));
            setCell(line, kIssued, numberText(quantity));
            if (cell(line, kSlip).isEmpty())
                setCell(line, kSlip, slip);
            setCell(
                line, kAmount,
                (number(cell(line, kUnitAmount)) * number(cell(line, kReturned))).format(QStringLiteral("####.##")));
        }
    } else if (found != line) {
        ctx_.messages->information(
            this, QStringLiteral("Drug code is already in line ") + QString::number(found) + u'.', kNotification);
        ok = false;
    }
    if (!ok && !code.isEmpty())
        emptyLine(line, false, false); // a failed pick leaves only its code on the line
    setCell(line, kCode, txtEntry->text());
    if (txtEntry->text().isEmpty() || !ok) {
        txtEntry->setFocus();
        return;
    }
    txtEntry->clear();
    hideEditor();
    moveNext_ = true;
    GridGotFocus();
}

void frmReturn::SpinUpClicked()
{
    txtEntry->setText(SpinUp(txtEntry->text()));
}

void frmReturn::SpinDownClicked()
{
    txtEntry->setText(SpinDown(txtEntry->text()));
}

bool frmReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEntry && event->type() == QEvent::MouseButtonDblClick) {
        ui::guarded(ctx_, this, QStringLiteral("enter the line"), [this] { EnterAction(); });
        return true;
    }
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int column = currentColumn();
        switch (key->key()) {
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            movePrevious_ = key->key() == Qt::Key_Home;
            moveNext_ = key->key() == Qt::Key_End;
            moveUp_ = placeUp_ = key->key() == Qt::Key_Up;
            moveDown_ = placeDown_ = key->key() == Qt::Key_Down;
            pageUp_ = key->key() == Qt::Key_PageUp;
            pageDown_ = key->key() == Qt::Key_PageDown;
            hideEditor();
            flexMSEntry->setFocus();
            GridGotFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ui::guarded(ctx_, this, QStringLiteral("enter the line"), [this] { EnterAction(); });
            return true;
        default:
            break;
        }
        const QString text = key->text();
        const bool editing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        if (column == kCode)
            return editing || !text.isEmpty(); // the item comes only from the lists
        if (column == kReturned) {
            if (editing && key->key() == Qt::Key_Backspace)
                return false;
            if (text.isEmpty())
                return false;
            return !(text.size() == 1 && (text.at(0).isDigit() || text.at(0) == u'.') && text.at(0).unicode() < 128);
        }
        if (!text.isEmpty() && text != text.toUpper()) {
            txtEntry->insert(text.toUpper());
            return true;
        }
        return false;
    }
    if ((watched == flexMSEntry || watched == flexMSEntry->viewport()) && event->type() == QEvent::FocusIn &&
        firstFocus_) {
        GridGotFocus();
        return false;
    }
    if (watched == flexMSEntry && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            clickRule();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmReturn::cmdClearRow_Click()
{
    const int line = currentLine();
    if (IsLineEmpty(line) ||
        !ctx_.messages->askYesNo(this, QStringLiteral("Are you sure to delete the item?"), kConfirmation))
        return;
    emptyLine(line);
    lblPatInfo[6]->setText(QStringLiteral(" ") + TotalAmount());
    cmdClearRow->setEnabled(false);
    hideEditor();
    txtEntry->clear();
    if (flexMSEntry->isEnabled())
        flexMSEntry->setFocus();
    CopyEntriesToReturnGrid();
}

bool frmReturn::queryUnload()
{
    return !HasCompleteLine() ||
           ctx_.messages->askYesNo(this, QStringLiteral("You have unsaved entry.  Do you wish to exit?"),
                                   kConfirmation);
}

void frmReturn::cmdClose_Click()
{
    if (!ctx_.messages->askYesNo(this, QStringLiteral("Are you sure to leave this window?"), kConfirmation))
        return;
    if (!queryUnload())
        return;
    closing_ = true;
    QDialog::done(QDialog::Rejected);
}

void frmReturn::reject()
{
    // Escape: the Close button's questions; a window that stays open moves the focus to Close.
    cmdClose_Click();
    if (isVisible())
        cmdClose->setFocus();
}

void frmReturn::closeEvent(QCloseEvent* event)
{
    if (closing_ || queryUnload()) {
        closing_ = true;
        event->accept();
        QDialog::done(QDialog::Rejected);
        return;
    }
    event->ignore();
}

void frmReturn::cmdPosted_Click()
{
    frmListPosted& posted = frmListPosted::instance(ctx_);
    posted.isCSRMode = isCSRMode_;
    posted.IdNum = PatientID.trimmed();
    ui::runModal(ctx_, posted);
}

void frmReturn::cmdRevoke_Click()
{
    frmPendingReturnedItems& pending = frmPendingReturnedItems::instance(ctx_);
    pending.setIdNum(box(9));
    pending.HospNo = box(0);
    pending.Room = box(4);
    pending.Station = box(1);
    pending.PName = box(2);
    pending.Doctor = box(3);
    pending.Age = box(7);
    pending.Sex = box(8);
    ui::runModal(ctx_, pending);
}

void frmReturn::CopyEntriesToReturnGrid()
{
    mshflexReturnDrugs->clear();
    mshflexReturnDrugs->setColumnCount(7);
    mshflexReturnDrugs->setRowCount(1);
    mshflexReturnDrugs->setHorizontalHeaderLabels({QStringLiteral("Charge Slip"), QStringLiteral("Code"),
                                                   QStringLiteral("Product Description"), QStringLiteral("Qty. Issued"),
                                                   QStringLiteral("Qty. Returned"), QStringLiteral("Stock#"),
                                                   QStringLiteral("Amount")});
    bool first = true;
    for (int line = 1; line <= kLines; ++line) {
        if (!IsLineComplete(line))
            continue;
        if (!first)
            mshflexReturnDrugs->setRowCount(mshflexReturnDrugs->rowCount() + 1);
        first = false;
        const int row = mshflexReturnDrugs->rowCount() - 1;
        for (int c = 0; c <= kAmount; ++c)
            mshflexReturnDrugs->setItem(row, c, new QTableWidgetItem(cell(line, c)));
    }
}

QList<ReturnLine> frmReturn::workLines() const
{
    QList<ReturnLine> lines;
    for (int r = 0; r < mshflexReturnDrugs->rowCount(); ++r) {
        const auto at = [&](int c) {
            const QTableWidgetItem* i = mshflexReturnDrugs->item(r, c);
            return i ? i->text() : QString();
        };
        if (at(kCode).trimmed().isEmpty())
            continue; // the empty row of a list without lines
        lines.append({at(0), at(1), at(2), at(3), at(4), at(5), at(6)});
    }
    return lines;
}

bool frmReturn::recheckLines()
{
    for (int line = 1; line <= kLines; ++line) {
        if (!IsLineComplete(line))
            continue;
        const core::Money returned = number(cell(line, kReturned));
        if (returned > number(cell(line, kIssued))) {
            ctx_.messages->show(this, kOverIssued, kNotification, ui::Icon::Warning, ui::Buttons::Ok);
            setCurrent(line, kReturned);
            return false;
        }
        setCell(line, kAmount, (number(cell(line, kUnitAmount)) * returned).format(QStringLiteral("####.00")));
    }
    return true;
}

void frmReturn::cmdPrintSave_Click()
{
    // The account of this window's own admission or visit.
    if (shared::WarnIfBillClosed(ctx_, PatientID.trimmed(), this))
        return;
    for (;;) {
        shared::frmTransaction_UserValidation validation(ctx_, this);
        validation.setPostOrCancel(1);
        ui::runModal(ctx_, validation);
        if (!ctx_.validated.gValidatedUserId.isEmpty())
            break;
        if (!ctx_.messages->askYesNo(this,
                                     QStringLiteral("Selected transaction(s) will not be saved. \r\nAre you sure you "
                                                    "want to return this medicine(s)?"),
                                     kConfirmation))
            return;
    }
    cmdPrintSave->setEnabled(false);
    for (int line = 1; line <= kLines; ++line) {
        if (cell(line, kIssued).isEmpty() || cell(line, kDescription).isEmpty() || cell(line, kCode).isEmpty() ||
            cell(line, kSlip).isEmpty() || IsLineComplete(line))
            continue;
        if (ctx_.messages->show(this,
                                QStringLiteral("Row ") + QString::number(line) +
                                    QStringLiteral(" can't be saved. Please enter the quantity to be returned. Do you "
                                                   "want to enter the quantity now?"),
                                kConfirmation, ui::Icon::Critical, ui::Buttons::YesNo) == ui::Answer::Yes) {
            flexMSEntry->setFocus();
            GridGotFocus();
            return;
        }
    }
    if (!recheckLines()) {
        enableButtons();
        return;
    }
    CopyEntriesToReturnGrid();
    try {
        if (!workLines().isEmpty())
            SendReturnRequests();
    } catch (...) {
        enableButtons(); // the lines stay for another try
        throw;
    }
    lblPatInfo[6]->clear();
    Form_Load();
    if (flexMSEntry->isEnabled()) {
        // The nurse goes on at the first line's Code.
        flexMSEntry->setFocus();
        GridGotFocus();
    }
}

void frmReturn::cmdSave_Click()
{
    // The older writer skipped the supervisor's sign-in; it sends as Send does.
    cmdPrintSave_Click();
}

QString frmReturn::SendReturnRequests()
{
    const QList<ReturnLine> lines = workLines();
    db::Connection& c = shared::UserConnection(ctx_);
    components::ChargeSlipCounter& counter = components::DrugItem::instance(ctx_).Drug.ChargeSlip;
    const QString remarks = ctx_.validated.gCancelRemarks.trimmed();
    const QString supervisor = ctx_.validated.gValidatedUserId;
    const QString hospNum = box(0).trimmed();
    const QString idNum = box(9).trimmed();
    // The unquoted values of the calls, as numbers (a blank cell gives 0).
    const auto quantity = [](const QString& text) { return QVariant(toDouble(number(text))); };
    const auto amount = [](const QString& text) { return QVariant(number(text).toString()); };

    // The number is drawn under the write lock, so two windows loaded at once
    // never send the same one; a failure rolls every line back with it.
    auto tx = c.transaction();
    QString memo = counter.CurrentCreditMemo().trimmed();
    shared::EraseCreditMemo(ctx_, supervisor, PatientID.trimmed(), memo);
    while (shared::CreditMemoExists(ctx_, memo)) {
        counter.UpdateCreditMemo();
        memo = counter.CurrentCreditMemo().trimmed();
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ReturnLine& l = lines.at(i);
        QList<db::ProcArg> args{hospNum,
                                idNum,
                                kind(),
                                l.code,
                                quantity(l.qtyIssued),
                                quantity(l.qtyReturned),
                                amount(l.amount),
                                l.chargeSlip,
                                memo,
                                QString(),
                                supervisor,
                                ctx_.station.gDepartmentCode};
        if (shared::GetProcParamCount(ctx_, QStringLiteral("STATION"),
                                      QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile")) > 12)
            args.append(remarks);
        c.callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile"), args);
        if (!shared::clsParameters().NoDirectReturnSupplies()) {
            c.callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"),
                            {idNum, kind(), l.code, amount(l.amount), supervisor.trimmed(), quantity(l.qtyReturned),
                             memo, remarks});
            if (!remarks.isEmpty())
                c.execute(QStringLiteral("Update INVENTORY..tbInvStockcard  Set Remarks = ?  Where CreditMemoNum = ?"),
                          {remarks, memo});
        }
        if (i == 0)
            counter.UpdateCreditMemo();
    }
    tx.commit();
    return memo;
}

} // namespace requests
