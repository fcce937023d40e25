#include "workbench/frmRequest.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/ExamOrders.h"
#include "workbench/frmFinal.h"
#include "workbench/frmRemarks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace workbench {

namespace {

const QString kCodePrompt =
    QStringLiteral("Type the Examination Code or First Letter(s) of the Examination name then Press the <Enter> Key");
const QString kMessage = QStringLiteral("Message");
constexpr int kGridWidthTwips = 11295;
const int kMaxLength[] = {0, 4, 45, 1, 6, 3, 1, 100};

QString prompt(int col)
{
    switch (col) {
    case frmRequest::colCode:
        return kCodePrompt;
    case frmRequest::colStat:
        return QStringLiteral("Type [Y]-YES if the Exam. is STAT and [N]-NO if it is Routine");
    case frmRequest::colRemarks:
        return QStringLiteral("Type additional Remarks.....");
    default:
        return QString();
    }
}

int maxLength(int col)
{
    return col >= 0 && col < 8 ? kMaxLength[col] : 0;
}

QList<core::Money> rates(const components::codefinder::ExamRates& r)
{
    return {r.RateA, r.RateB, r.RateC, r.RateD, r.RateE, r.RateF, r.RateG};
}

} // namespace

QString ExamRateText(const QString& letter, const QString& lettersPriced, const QList<core::Money>& rates)
{
    const int index = letter.size() == 1 ? int(lettersPriced.indexOf(letter)) : -1;
    if (index < 0 || index >= rates.size())
        return QString();
    QString text = rates.at(index).toString();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

frmRequest::frmRequest(core::AppContext& ctx, frmFinal& workbench, QWidget* parent)
    : QDialog(parent), ctx_(ctx), workbench_(workbench)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(11520 / 15, 4635 / 15);
    setFixedSize(size());

    auto* v = new QVBoxLayout(this);
    fraReq = new QGroupBox(this);
    auto* reqLayout = new QVBoxLayout(fraReq);
    grid = new ui::EntryGrid(fraReq);
    mshflexEntry = grid->table;
    txtEntry = grid->entry;
    txtEntry->setStyleSheet(QStringLiteral("background-color: #E0FFFF;"));
    QFont boxFont(QStringLiteral("Arial"), 9);
    boxFont.setBold(true);
    txtEntry->setFont(boxFont);
    reqLayout->addWidget(grid);
    v->addWidget(fraReq, 1);

    auto* bottom = new QHBoxLayout;
    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    auto* msgLayout = new QHBoxLayout(fraMessage);
    lblMessage = new QLabel(fraMessage);
    lblMessage->setFont(QFont(QStringLiteral("Arial"), 10));
    lblMessage->setWordWrap(true);
    msgLayout->addWidget(lblMessage, 1);
    bottom->addWidget(fraMessage, 1);
    auto* msgLayoutButtons = new QHBoxLayout;
    bottom->addLayout(msgLayoutButtons);
    cmdOption[0] = new QPushButton(QStringLiteral("&Accept"), this);
    cmdOption[2] = new QPushButton(QStringLiteral("&Delete"), this);
    cmdOption[1] = new QPushButton(this);
    cmdOption[1]->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdOption[1]->setToolTip(QStringLiteral("Close"));
    for (int i : {0, 2, 1}) {
        msgLayoutButtons->addWidget(cmdOption[i]);
        cmdOption[i]->setAutoDefault(false);
        ui::connectGuarded(ctx_, cmdOption[i], &QPushButton::clicked, this, QStringLiteral("enter the requests"),
                           [this, i] { cmdOption_Click(i); });
    }
    v->addLayout(bottom);
    grid->messageLabel = lblMessage;

    txtDept = new QLineEdit(this);
    txtDept->setReadOnly(true);
    txtDept->setVisible(false);
    mshflexProfileList = new QTableWidget(2, 5, this);
    mshflexProfileList->setVisible(false);

    ui::EntryGridModel& m = grid->model;
    m.keyDown = [this](int key) { return txtEntry_KeyDown(key); };
    m.keyPress = [this](int key) { return txtEntry_KeyPress(key); };
    m.cellChanged = [this](int row, int col) { mshflexEntry_CellChanged(row, col); };
    grid->handlerGuard = [this](const std::function<void()>& op) {
        ui::guarded(ctx_, this, QStringLiteral("enter the requests"), op);
    };
    Form_Load();
}

QString frmRequest::department() const
{
    return txtDept->text().trimmed();
}

void frmRequest::Form_Load()
{
    ui::EntryGridModel& m = grid->model;
    m.box.text.clear();
    m.RowCounter = 1;
    QStringList headers = {
        QStringLiteral(" "),    QStringLiteral("CODE"),   QStringLiteral("DESCRIPTION") + QString(38, QLatin1Char(' ')),
        QStringLiteral("QTY"),  QStringLiteral("AMOUNT"), QStringLiteral("SECTION"),
        QStringLiteral("STAT"), QStringLiteral("REMARKS")};
    while (headers.size() < kColumns)
        headers.append(QString());
    m.reset(headers, kColumns);
    m.setCell(1, 0, QString());
    m.ColumnMaxLength.clear();
    m.NumericColumns.clear();
    for (int c = 0; c < kColumns; ++c) {
        m.ColumnMaxLength.append(maxLength(c));
        m.NumericColumns.append(c == colQty);
    }
    const int w13 = (kGridWidthTwips + 6) / 13;
    grid->refresh();
    grid->setColumnWidthsTwips(
        {1, w13, 1 + 4000, w13, w13 + 200, w13 + 200, w13, w13 + 1600, 0, 0, 0, 0, 0, w13 + 2650, 0, 0, 0});
    m.setCurrent(1, colCode);
    m.box.maxLength = maxLength(colCode);
    PutTextBox(colCode, 1);
    m.box.focus = true;
    ctx_.flow.gSearcherPick.clear();
    grid->refresh();
}

bool frmRequest::ExcemptCol(int intCol) const
{
    return intCol == 0 || (intCol >= colDescription && intCol <= colSection) || intCol > colRemarks;
}

void frmRequest::PutTextBox(int intCol, int introw)
{
    ui::EntryGridModel& m = grid->model;
    if (!ExcemptCol(intCol)) {
        m.message = prompt(intCol);
        m.box.row = introw;
        m.box.col = intCol;
        m.box.visible = true;
    }
    m.box.text = m.cell(introw, intCol);
}

bool frmRequest::CompleteRow(int introw) const
{
    const ui::EntryGridModel& m = grid->model;
    return !m.cell(introw, colCode).isEmpty() && !m.cell(introw, colDescription).isEmpty() &&
           !m.cell(introw, colQty).isEmpty();
}

void frmRequest::AddRow(int introw)
{
    ui::EntryGridModel& m = grid->model;
    if (m.rows() > 2 && !CompleteRow(m.rows() - 1))
        return;
    if (!CompleteRow(introw))
        return;
    m.RowCounter += 1;
    m.appendRow();
    m.setCell(m.rows() - 1, 0, QString::number(m.RowCounter));
}

bool frmRequest::QualifiedRow(int introw) const
{
    for (int c = 1; c < kColumns; ++c)
        if (!grid->model.cell(introw, c).isEmpty())
            return true;
    return false;
}

bool frmRequest::Check_Code(const QString& strCode) const
{
    const ui::EntryGridModel& m = grid->model;
    for (int r = 1; r <= m.rows() - 2; ++r)
        if (r != m.row() && m.cell(r, colCode).trimmed() == strCode)
            return true;
    return false;
}

bool frmRequest::Check_Code_Exist(const QString& strCode) const
{
    const OrderGrid& orders = workbench_.orders;
    for (int r = 1; r < orders.rowCount(); ++r)
        if (orders.cell(r, workbench::colDept).trimmed() == department() &&
            orders.cell(r, workbench::colCode).trimmed() == strCode)
            return true;
    return false;
}

void frmRequest::DeleteRow(int introw)
{
    ui::EntryGridModel& m = grid->model;
    if (introw < 1 || introw >= m.rows())
        return;
    if (introw == 1) {
        for (int c = 1; c <= 9; ++c)
            m.setCell(1, c, QString());
    } else {
        m.removeRow(introw);
        m.RowCounter -= 1;
        if (m.row() >= m.rows())
            m.setCurrent(m.rows() - 1, m.col());
    }
    const int last = m.rows() - 1;
    m.box.text = m.cell(last, colCode);
    m.box.focus = true;
    PutTextBox(colCode, last);
}

void frmRequest::F3()
{
    DeleteRow(grid->model.row());
    grid->refresh();
}

void frmRequest::enterCell()
{
    ui::EntryGridModel& m = grid->model;
    m.box.maxLength = maxLength(m.col());
    m.box.text = m.cell(m.row(), m.col());
    PutTextBox(m.col(), m.row());
    if (m.box.visible)
        m.box.focus = true;
}

void frmRequest::leaveCell()
{
    ui::EntryGridModel& m = grid->model;
    m.box.visible = false;
    m.box.text.clear();
    if (CompleteRow(m.row()) && m.col() < colRemarks)
        AddRow(m.row());
}

void frmRequest::moveTo(int row, int col)
{
    ui::EntryGridModel& m = grid->model;
    if (row == m.row() && col == m.col())
        return;
    leaveCell();
    m.setCurrent(row, col);
    enterCell();
}

void frmRequest::mshflexEntry_CellChanged(int row, int col)
{
    if (row < 1 || row >= grid->model.rows() || col < 0 || col >= kColumns)
        return;
    moveTo(row, col);
}

int frmRequest::txtEntry_KeyPress(int keyAscii)
{
    if (grid->model.col() == colQty)
        return keyAscii == 8 || (keyAscii >= 46 && keyAscii <= 57) ? keyAscii : 0;
    return components::KeyFilter().AllUppers(keyAscii);
}

bool frmRequest::txtEntry_KeyDown(int keyCode)
{
    using namespace ui;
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
    EntryGridModel& m = grid->model;
    const int row = m.row();
    const int col = m.col();
    m.setCell(row, col, m.box.text);
    ctx_.flow.gSearcherText = m.cell(row, col);
    // STAT takes "Y" or "N" only.
    if (col == colStat && !m.cell(row, colCode).isEmpty() && m.cell(row, col) != QLatin1String("Y") &&
        m.cell(row, col) != QLatin1String("N")) {
        ctx_.messages->show(this, QStringLiteral("Invalid Stat Code!"), QStringLiteral("Information"),
                            ui::Icon::Question, ui::Buttons::Ok);
        m.setCell(row, col, QStringLiteral("N"));
        if (keyCode == kKeyEnter) {
            PutTextBox(col, row);
            return true;
        }
    }

    switch (keyCode) {
    case kKeyHome:
        for (int c = col - 1; c >= 1; --c)
            if (!ExcemptCol(c)) {
                moveTo(row, c);
                break;
            }
        break;
    case kKeyEnd:
        for (int c = col + 1; c <= colRemarks; ++c)
            if (!ExcemptCol(c)) {
                moveTo(row, c);
                break;
            }
        break;
    case kKeyUp:
        if (row > 1)
            moveTo(row - 1, col);
        break;
    case kKeyDown:
        if (row < m.rows() - 1)
            moveTo(row + 1, col);
        break;
    case kKeyEnter:
        enter();
        break;
    default:
        break;
    }
    if (keyCode != kKeyLeft && keyCode != kKeyRight)
        m.box.maxLength = maxLength(m.col());
    PutTextBox(m.col(), m.row());
    return keyCode != kKeyLeft && keyCode != kKeyRight;
}

void frmRequest::enter()
{
    ui::EntryGridModel& m = grid->model;
    const int row = m.row();
    const int col = m.col();
    if (m.cell(row, colCode).isEmpty()) {
        ctx_.messages->show(this, kCodePrompt, QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    if (col == colCode) {
        if (!lookup())
            return;
        const QString code = m.cell(row, colCode).trimmed();
        QString refusal;
        if (Check_Code(code))
            refusal = QStringLiteral("Can't Request the Same Examination!");
        else if (Check_Code_Exist(code))
            refusal = QStringLiteral("Examination is already in the Orders List!");
        if (!refusal.isEmpty()) {
            ctx_.messages->warning(this, refusal, kMessage);
            m.box.text.clear();
            for (int c = 1; c <= colRemarks; ++c)
                m.setCell(row, c, QString());
            return;
        }
    }
    if (CompleteRow(row))
        AddRow(row);
    if (col == colRemarks) {
        moveTo(row < m.rows() - 1 ? row + 1 : row, colCode);
    } else {
        for (int c = col + 1; c < kColumns; ++c)
            if (!ExcemptCol(c)) {
                moveTo(row, c);
                break;
            }
    }
}

void frmRequest::askRemarks(int row, const QString& code)
{
    ui::EntryGridModel& m = grid->model;
    grid->refresh(); // the exam found shows behind the dialog
    {
        frmRemarks remarks(ctx_, this);
        remarks.setExamID(code.trimmed());
        remarks.setDeptID(QStringLiteral("LB"));
        ui::runModal(ctx_, remarks);
    }
    const auto& w = ctx_.workbench;
    QString text = w.gRequestRemarks;
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m.setCell(row, colStat, w.gRequestStat);
    m.setCell(row, colRemarks, text);
    m.setCell(row, colSpecimen, w.gRequestSpecimen);
    m.setCell(row, 9, QString());
    m.setCell(row, 10, QString());
    m.setCell(row, 13, QString());
}

bool frmRequest::lookup()
{
    ui::EntryGridModel& m = grid->model;
    const int row = m.row();
    const QString dept = department();
    const QString typed = m.box.text.trimmed();
    const QString roomClass = ctx_.patient.gRoomClassID.trimmed();
    const QString examLetters = QStringLiteral("ABCDE");

    if (dept == QLatin1String("US")) {
        bool number = false;
        const qint64 id = m.cell(row, colCode).trimmed().toLongLong(&number);
        if (!number)
            return false;
        const db::Recordset rs = ctx_.db().firstRows(
            QStringLiteral("select * from build_file..tbcoultraexam where ultraexamid = ?"), 1, {m.cell(row, colCode)});
        if (rs.isEmpty())
            return false;
        if (id == 0)
            return true;
        QList<core::Money> r;
        for (const char* f : {"RateA", "RateB", "RateC", "RateD", "RateE"})
            r.append(core::Money::fromVariant(rs.value(QString::fromLatin1(f))).value_or(core::Money()));
        m.setCell(row, colCode, rs.text(QStringLiteral("ultraexamid")));
        m.setCell(row, colDescription, rs.text(QStringLiteral("Ultraexam")));
        const QString amount = ExamRateText(roomClass, examLetters, r);
        if (!amount.isEmpty())
            m.setCell(row, colAmount, amount);
        m.setCell(row, colQty, QStringLiteral("1"));
        m.setCell(row, colStat, QStringLiteral("N"));
        return true;
    }

    components::CodeDialog* finder = ctx_.gCodeDialog;
    if (!finder)
        throw std::runtime_error("the code search is not open");
    if (dept == QLatin1String("XR")) {
        if (!finder->SearchListing(typed, 29))
            return false;
        const auto& x = finder->XRayExamRecord();
        m.setCell(row, colCode, x.ResultCode);
        m.setCell(row, colDescription, x.XrayExam);
        const QString amount = ExamRateText(roomClass, examLetters, rates(x));
        if (!amount.isEmpty())
            m.setCell(row, colAmount, amount);
        m.setCell(row, colQty, QStringLiteral("1"));
        m.setCell(row, colStat, QStringLiteral("N"));
        return true;
    }
    if (dept == QLatin1String("LB")) {
        if (!finder->SearchListing(typed, 18))
            return false;
        const auto lab = finder->LABExamRecord();
        m.setCell(row, colCode, lab.ResultCode);
        m.setCell(row, colDescription, lab.LabExam);
        askRemarks(row, lab.ResultCode);
        const QString amount = ExamRateText(roomClass, examLetters, rates(lab));
        if (!amount.isEmpty())
            m.setCell(row, colAmount, amount);
        m.setCell(row, colSection, lab.LabSectionID);
        m.setCell(row, colQty, QStringLiteral("1"));
        return true;
    }
    finder->OtherSectionID = dept;
    if (!finder->SearchListing(typed, 21))
        return false;
    const auto& o = finder->OtherRevenueRecord();
    m.setCell(row, colCode, o.ResultCode);
    m.setCell(row, colDescription, o.OtherRevenue);
    const QString letter = shared::GetNursePatientType(ctx_, workbench_.txtId->text(), ctx_.patient.gPatientType,
                                                       workbench_.txtRoom->text());
    const QString amount = ExamRateText(letter, QStringLiteral("ABCDEFGH"),
                                        {o.RateA, o.RateB, o.RateC, o.RateD, o.RateE, o.RateF, o.RateG, o.RateH});
    if (!amount.isEmpty())
        m.setCell(row, colAmount, amount);
    m.setCell(row, colQty, QStringLiteral("1"));
    m.setCell(row, colStat, QStringLiteral("N"));
    return true;
}

void frmRequest::CopyProfileToFinal()
{
    QTableWidget* target = workbench_.mshflexProfileList;
    const QTableWidgetItem* first = mshflexProfileList->item(1, 1);
    if ((!first || first->text().isEmpty()) && mshflexProfileList->rowCount() <= 2)
        return;
    for (int r = 1; r < mshflexProfileList->rowCount(); ++r) {
        const int to = target->rowCount();
        target->setRowCount(to + 1);
        target->setColumnCount(std::max(target->columnCount(), 5));
        for (int c = 1; c <= 4; ++c) {
            const QTableWidgetItem* item = mshflexProfileList->item(r, c);
            target->setItem(to, c, new QTableWidgetItem(item ? item->text() : QString()));
        }
    }
}

void frmRequest::cmdOption_Click(int index)
{
    ui::EntryGridModel& m = grid->model;
    if (index == 1) {
        reject();
        return;
    }
    if (index == 2) {
        const int row = m.row();
        if (!QualifiedRow(row)) {
            ctx_.messages->show(this, QStringLiteral("Row cannot be deleted because there are no entries yet."),
                                QStringLiteral("MESSAGE"), ui::Icon::Information, ui::Buttons::Ok);
            return;
        }
        if (ctx_.messages->askYesNo(this, QStringLiteral("Are you sure to delete the request?"),
                                    QStringLiteral("MESSAGE"))) {
            if (m.rows() == 2) {
                m.box.text.clear();
                for (int c = 1; c < kColumns; ++c)
                    m.setCell(1, c, QString());
            } else {
                m.removeRow(row);
                if (m.row() >= m.rows())
                    m.setCurrent(m.rows() - 1, m.col());
                m.box.text = m.cell(m.row(), m.col());
            }
        }
        m.Renumber();
        grid->refresh();
        return;
    }
    // Accept: the rows whose exam was found.
    const QString dept = department();
    for (int r = 1; r < m.rows(); ++r) {
        if (m.cell(r, colCode).isEmpty() || m.cell(r, colQty).isEmpty())
            continue;
        OrderRow o;
        o.dept = dept;
        o.code = m.cell(r, colCode);
        o.description = m.cell(r, colDescription);
        o.qty = m.cell(r, colQty);
        o.amount = m.cell(r, colAmount);
        o.section = m.cell(r, colSection);
        o.stat = m.cell(r, colStat);
        o.remarks = m.cell(r, colRemarks);
        o.specimen = m.cell(r, colSpecimen);
        workbench_.addOrder(o);
    }
    CopyProfileToFinal();
    accept();
}

void frmRequest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The box over the current cell takes the focus once the window is laid out.
    QTimer::singleShot(0, this, [this] {
        grid->refresh();
        if (txtEntry->isVisible())
            txtEntry->setFocus();
    });
}

void frmRequest::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        ui::guarded(ctx_, this, QStringLiteral("delete the row"), [this] { F3(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace workbench
