#include "requests/frmPendingReturnedItems.h"

#include "requests/PatientPanel.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/frmTransaction_UserValidation.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace requests {

namespace {

constexpr int kSlip = 2;
constexpr int kItem = 3;
constexpr int kDescription = 4;
constexpr int kStatus = 7;
constexpr int kCreditMemo = 8;
const QString kPending = QStringLiteral("PENDING");
const QString kNotification = QStringLiteral("Notification");

} // namespace

frmPendingReturnedItems& frmPendingReturnedItems::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmPendingReturnedItems)
        ctx.gFrmPendingReturnedItems = std::make_shared<frmPendingReturnedItems>(ctx);
    return static_cast<frmPendingReturnedItems&>(*ctx.gFrmPendingReturnedItems);
}

frmPendingReturnedItems::frmPendingReturnedItems(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Pending Requests for Returned Items"));
    setModal(true);
    setFixedSize(ui::twipsToPixels(10710), ui::twipsToPixels(7620));

    // Admission, hospital, room, name, doctor, station, age, sex.
    QGroupBox* fraPatInfo = makePatientPanel(this, lblPatInfo.data(), {9, 0, 4, 2, 3, 1, 7, 8});

    auto* fraList = new QGroupBox(QStringLiteral("List of Pending Requests"), this);
    QFont sans(QStringLiteral("MS Sans Serif"), 8);
    sans.setBold(true);
    fraList->setFont(sans);
    grdPending = new QTableWidget(fraList);
    grdPending->setObjectName(QStringLiteral("grdPending"));
    QFont plain = grdPending->font();
    plain.setBold(false);
    grdPending->setFont(plain);
    grdPending->verticalHeader()->setDefaultSectionSize(20);
    grdPending->setWordWrap(false);
    grdPending->verticalHeader()->hide();
    grdPending->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPending->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPending->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* list = new QVBoxLayout(fraList);
    list->addWidget(grdPending);

    cmdRevoke = new QPushButton(QStringLiteral("&Revoke"), this);
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdRevoke, cmdRefresh, cmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatInfo);
    layout->addWidget(fraList, 1);
    layout->addLayout(buttons);

    ui::connectGuarded(ctx_, cmdRevoke, &QPushButton::clicked, this, QStringLiteral("revoke the return request"),
                       [this] { cmdRevoke_Click(); });
    ui::connectGuarded(ctx_, cmdRefresh, &QPushButton::clicked, this, QStringLiteral("list the return requests"),
                       [this] { LoadPendingReturns(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPendingReturnedItems::setIdNum(const QString& value)
{
    idNum_ = value;
    idNum_.remove(u' ');
}

void frmPendingReturnedItems::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("list the return requests"), [this] { Form_Load(); });
}

void frmPendingReturnedItems::Form_Load()
{
    lblPatInfo[9]->setText(idNum_);
    lblPatInfo[0]->setText(HospNo);
    lblPatInfo[4]->setText(Room);
    lblPatInfo[1]->setText(Station);
    lblPatInfo[2]->setText(PName);
    lblPatInfo[3]->setText(Doctor);
    lblPatInfo[7]->setText(Age);
    lblPatInfo[8]->setText(Sex);
    LoadPendingReturns();
}

QString frmPendingReturnedItems::cell(int row, int column) const
{
    return ui::cellText(grdPending, row, column);
}

void frmPendingReturnedItems::LoadPendingReturns()
{
    static const int widths[] = {0, 2000, 1000, 700, 3000, 500, 1100, 1000, 1300};
    ui::setEmptyLayout(grdPending,
                       {QStringLiteral("  "), QStringLiteral("Date/Time Requested"), QStringLiteral("Ref. No. "),
                        QStringLiteral("Code "), QStringLiteral("Description "), QStringLiteral("Qty "),
                        QStringLiteral("Net Amount"), QStringLiteral("Status"), QStringLiteral("Credit Memo")},
                       9);
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("LoadPendingReturnedItems"), {idNum_});
    if (!rs.isEmpty())
        ui::bindRecordset(grdPending, rs, 1);
    for (int c = 0; c < grdPending->columnCount(); ++c)
        grdPending->setColumnWidth(c, c < 9 ? ui::twipsToPixels(widths[c]) : ui::twipsToPixels(1000));
    grdPending->setColumnHidden(0, true);
    ui::widenToContents(grdPending);
    // A request no longer pending shows in red.
    for (int r = 0; r < grdPending->rowCount(); ++r) {
        const QColor colour = cell(r, kStatus).toUpper() != kPending ? QColor(255, 0, 0) : QColor(0, 0, 0);
        for (int c = 0; c < grdPending->columnCount(); ++c) {
            QTableWidgetItem* item = grdPending->item(r, c);
            if (!item)
                grdPending->setItem(r, c, item = new QTableWidgetItem);
            item->setForeground(colour);
        }
    }
    if (grdPending->rowCount() > 0)
        grdPending->setCurrentCell(grdPending->rowCount() - 1, 1); // the last row stays current
}

void frmPendingReturnedItems::cmdRevoke_Click()
{
    const int row = grdPending->currentRow();
    if (row < 0 || cell(row, kSlip).trimmed().isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Please select item to revoke."), kNotification);
        return;
    }
    const QString notPending = QStringLiteral("Sorry, you can't revoke this item. It's no longer pending.");
    if (cell(row, kStatus).toUpper() != kPending) {
        ctx_.messages->information(this, notPending, kNotification);
        return;
    }
    // The request's keys as the grid shows them, read before the sign-in.
    const QString slip = cell(row, kSlip);
    const QString item = cell(row, kItem);
    const QString creditMemo = cell(row, kCreditMemo);
    const QString description = cell(row, kDescription);
    {
        shared::frmTransaction_UserValidation validation(ctx_, this);
        validation.setPostOrCancel(1);
        ui::runModal(ctx_, validation);
    }
    if (ctx_.validated.gValidatedUserId.isEmpty())
        return;

    // Only a request still open is revoked: one processed meanwhile stays as it is.
    db::Connection& c = ctx_.db();
    auto tx = c.transaction();
    const int changed = c.execute(QStringLiteral("UPDATE INVENTORY..tbPharmaCommunication "
                                                 "SET RecordStatus = 'R', isPosted = 0 "
                                                 "WHERE IDNum = ? and ChargeSlip = ? and ItemID = ? and CreditMemo = ? "
                                                 "and RTRIM(COALESCE(RecordStatus, '')) = ''"),
                                  {idNum_, slip, item, creditMemo});
    tx.commit();
    if (changed > 0)
        ctx_.messages->information(this, QStringLiteral("You have successfully revoked ") + description + u'.',
                                   kNotification);
    else
        ctx_.messages->information(this, notPending, kNotification);
    LoadPendingReturns();
}

} // namespace requests
