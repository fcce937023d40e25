#include "charges/frmListReceivable.h"

#include "charges/ChargeCancellation.h"
#include "charges/ChargePosting.h"
#include "charges/frmCancellation.h"
#include "charges/frmReceivable.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/ProcedureBuilders.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

namespace {

// Grid columns (the result's columns follow the fixed column 0).
enum Column { Department = 1, Slip = 2, Item = 4, PackageCode = 8 };
// Widths of columns 0 to 7 in twips; column 8 keeps the default.
constexpr int kWidths[] = {1, 1000, 1500, 1500, 1000, 2500, 1000, 2000};

const QString kRevoked = QStringLiteral("Receivable charges has been revoked.");

} // namespace

frmListReceivable::frmListReceivable(core::AppContext& ctx, frmReceivable& source, QWidget* parent)
    : QDialog(parent), ctx_(ctx), source_(source)
{
    setObjectName(QStringLiteral("frmListReceivable"));
    setWindowTitle(QStringLiteral("List of Receivable Charges"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    grdCharges = new QTableWidget(0, 9, this);
    grdCharges->setObjectName(QStringLiteral("grdCharges"));
    grdCharges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCharges->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCharges->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCharges->verticalHeader()->setVisible(false);
    grdCharges->setWordWrap(false);
    outer->addWidget(grdCharges, 1);
    auto* bottom = new QHBoxLayout;
    lblNote = new QLabel(QStringLiteral("Select the charges you want to cancel or Double click the charges to cancel."),
                         this);
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(cmdSelect);
    outer->addLayout(bottom);
    int width = 0;
    for (int w : kWidths)
        width += w / 15;
    setFixedSize(width + 100 + 40, 420);

    ui::connectGuarded(ctx_, cmdSelect, &QPushButton::clicked, this, QStringLiteral("revoke the charge"),
                       [this] { CancelCharges(); });
    ui::connectGuarded(ctx_, grdCharges, &QTableWidget::cellDoubleClicked, this, QStringLiteral("revoke the charge"),
                       [this] { CancelCharges(); });
}

void frmListReceivable::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("list the receivable charges"), [this] { ListCharges(); });
}

void frmListReceivable::ListCharges()
{
    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("Hemodialysis"), QStringLiteral("spHemo_ShowReceivable"), {source_.txtIDNum->text()});
    // An empty result empties the list, so that a charge revoked already is not offered again.
    if (rs.isEmpty())
        grdCharges->setRowCount(0);
    else
        ui::bindRecordset(grdCharges, rs, 1);
    for (int c = 0; c < int(std::size(kWidths)); ++c)
        grdCharges->setColumnWidth(c, kWidths[c] / 15);
    if (grdCharges->rowCount() > 0)
        grdCharges->setCurrentCell(0, Department);
}

bool frmListReceivable::IsStockRevenue(const QString& revenueCode)
{
    const DepartmentStock stock = FindDepartmentStock(ctx_.db(), revenueCode).value_or(DepartmentStock{});
    LocationID = stock.location;
    StockcardRevenueid = stock.stockCardRevenue;
    return stock.isStock();
}

void frmListReceivable::CancelCharges()
{
    const int row = grdCharges->currentRow();
    const QString department = row < 0 ? QString() : ui::cellText(grdCharges, row, Department).trimmed();
    if (department.isEmpty()) {
        ctx_.messages->critical(this, kNothingToRevoke, QStringLiteral("Message"));
        return;
    }
    const QString idNum = source_.txtIDNum->text().trimmed();
    const QString slip = ui::cellText(grdCharges, row, Slip).trimmed();
    const QString item = ui::cellText(grdCharges, row, Item).trimmed();
    // A charge the verification does not find is refused like one at zero.
    const auto amount = VerifiedAmount(ctx_, idNum, item, slip, department);
    const QList<PostedLine> live = LiveCharge(ctx_, idNum, slip, item, department);
    if (!amount || *amount <= 0 || live.isEmpty()) {
        ctx_.messages->critical(this, kAlreadyZero, QStringLiteral("Message"));
        return;
    }
    if (!FindDepartmentStock(ctx_.db(), department)) {
        ctx_.messages->critical(this,
                                QStringLiteral("The department code ") + department +
                                    QStringLiteral(" is not in the revenue codes. The charge cannot be revoked."),
                                QStringLiteral("Message"));
        return;
    }
    IsStockRevenue(department);
    if (!HasCancelRight(ctx_, shared::SignedInEmployeeCode(ctx_))) {
        ctx_.messages->critical(this, kNoCancelRight, QStringLiteral("Message"));
        return;
    }
    Cancellation order;
    order.idNum = idNum;
    order.patientName = source_.txtSname->text();
    order.roomId = source_.txtRoom->text().trimmed();
    order.stockCardPatientKind = source_.optType[0]->isChecked() ? QStringLiteral("O") : QStringLiteral("I");
    if (!ConfirmCancellation(ctx_, this, kConfirmCancel, order))
        return;
    PostedLine line = live.first();
    if (!source_.txtHospNum->text().trimmed().isEmpty())
        line.hospNum = source_.txtHospNum->text().trimmed();
    // A failure rolls the whole revoke back; the list is read again either way.
    const bool done = ui::guarded(ctx_, this, QStringLiteral("revoke the charge"),
                                  [&] { charges::CancelCharges(ctx_, order, {line}); });
    if (done)
        ctx_.messages->information(this, kRevoked, QStringLiteral("Message Alert"));
    ListCharges();
}

} // namespace charges
