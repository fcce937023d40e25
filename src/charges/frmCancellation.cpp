#include "charges/frmCancellation.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ProcedureBuilders.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

namespace {
const QString kConfirmRequest = QStringLiteral("Are you sure you want to cancel this request?");
}

bool ConfirmCancellation(core::AppContext& ctx, QWidget* parent, const QString& question, Cancellation& order)
{
    if (!ctx.messages->askYesNo(parent, question, QString()))
        return false;
    ctx.validated.gCancelReasonRequired = true;
    shared::frmUserValidation validation(ctx, parent);
    ui::runModal(ctx, validation);
    ctx.validated.gCancelReasonRequired = false;
    if (!ctx.validated.gUserValidated)
        return false;
    order.validatedUser = ctx.validated.gValidatedUserId;
    order.reason = ctx.validated.gCancelReason;
    return true;
}

frmCancellation::frmCancellation(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("Request Cancellation"));
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    lblRequest = new QLabel(this);
    outer->addWidget(lblRequest);
    grdItems = new QTableWidget(0, 6, this);
    grdItems->setHorizontalHeaderLabels({QStringLiteral("Dept."), QStringLiteral("Item. #"),
                                         QStringLiteral("Item Description"), QStringLiteral("QTY"),
                                         QStringLiteral("Amount"), QStringLiteral("ChargeSlip")});
    grdItems->verticalHeader()->setVisible(false);
    grdItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItems->horizontalHeader()->setStretchLastSection(true);
    outer->addWidget(grdItems, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdCancel = new QPushButton(QStringLiteral("Cancel &Request"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    resize(720, 360);
    ui::connectGuarded(ctx_, cmdCancel, &QPushButton::clicked, this, QStringLiteral("cancel the request"),
                       [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmCancellation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("load the request"), [this] { LoadRequest(); });
}

void frmCancellation::LoadRequest()
{
    const db::Recordset rs = shared::spKidneyLoadRequest(RequestNum.trimmed()).execute(ctx_.db());
    lblRequest->setText(QStringLiteral("Request No.: ") + RequestNum.trimmed());
    grdItems->clearContents();
    grdItems->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QStringList cells{rs.at(r, QStringLiteral("RevenueID")).toString(),
                                rs.at(r, QStringLiteral("ItemID")).toString(),
                                rs.at(r, QStringLiteral("Description")).toString(),
                                rs.at(r, QStringLiteral("Quantity")).toString(),
                                QLocale::c().toString(rs.at(r, QStringLiteral("Amount")).toDouble(), 'f', 2),
                                rs.at(r, QStringLiteral("RefNum")).toString()};
        for (int c = 0; c < cells.size(); ++c)
            grdItems->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    grdItems->resizeColumnsToContents();
    patientName = rs.isEmpty() ? QString() : rs.text(QStringLiteral("PatientName"));
    idNum = rs.isEmpty() ? QString() : rs.text(QStringLiteral("IdNum")).trimmed();
    roomId = rs.isEmpty() ? QString() : rs.text(QStringLiteral("RoomID")).trimmed();
    // The lines the cancellation reverses: the request's live charging rows.
    lines = RequestCharges(ctx_, RequestNum);
    cmdCancel->setEnabled(!lines.isEmpty());
}

void frmCancellation::cmdCancel_Click()
{
    if (lines.isEmpty()) {
        ctx_.messages->critical(this, kNothingToRevoke, QStringLiteral("Message"));
        return;
    }
    for (const PostedLine& l : lines) {
        if (!CancelRefusal(ctx_, idNum, l).isEmpty()) {
            ctx_.messages->critical(this, kAlreadyZero, QStringLiteral("Message"));
            return;
        }
    }
    Cancellation order;
    order.idNum = idNum;
    order.patientName = patientName;
    order.roomId = roomId;
    if (!ConfirmCancellation(ctx_, this, kConfirmRequest, order))
        return;
    const bool done = ui::guarded(ctx_, this, QStringLiteral("cancel the request"), [&] {
        db::Connection& c = ctx_.db();
        auto tx = c.transaction(db::TransactionMode::Immediate);
        CancelCharges(ctx_, order, lines);
        shared::spKidneyCancelRequest(RequestNum.trimmed()).execute(c);
        tx.commit();
    });
    if (done) {
        shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                            QStringLiteral("Cancel Request ") + RequestNum.trimmed() +
                                                QStringLiteral(";"));
        shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
    }
    LoadRequest();
}

} // namespace charges
