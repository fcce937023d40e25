#include "charges/frmChargeSlipVerification.h"

#include "charges/ChargePosting.h"
#include "core/AppContext.h"
#include "shared/ProcedureBuilders.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charges {

frmChargeSlipVerification::frmChargeSlipVerification(core::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmChargeSlipVerification"));
    setWindowTitle(QStringLiteral("Charge Slip Sequence Number"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Next Charge Slip No.:"), this), 0, 0);
    lblCurrent = new QLabel(this);
    lblCurrent->setObjectName(QStringLiteral("lblCurrent"));
    layout->addWidget(lblCurrent, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("New Sequence Number:"), this), 1, 0);
    txtNext = new QLineEdit(this);
    txtNext->setObjectName(QStringLiteral("txtNext"));
    txtNext->setMaxLength(15);
    layout->addWidget(txtNext, 1, 1);
    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons, 2, 0, 1, 2);
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("change the charge slip number"),
                       [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtNext, &QLineEdit::returnPressed, cmdSave, &QPushButton::click);
}

void frmChargeSlipVerification::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("read the charge slip number"), [this] { Form_Load(); });
}

void frmChargeSlipVerification::Form_Load()
{
    const qint64 next = LastChargeSlipNumber(ctx_) + 1;
    lblCurrent->setText(QStringLiteral("C") + QString::number(next) + ctx_.unit.gSlipNumberSuffix);
    txtNext->setText(QString::number(next));
    txtNext->selectAll();
    txtNext->setFocus();
}

void frmChargeSlipVerification::cmdSave_Click()
{
    // A first look before the lock, so that a plain typing fault is told at once.
    QString refusal = RefuseNextChargeSlip(ctx_, txtNext->text(), LastChargeSlipNumber(ctx_));
    if (refusal.isEmpty())
        refusal = SetNextChargeSlip(ctx_, txtNext->text(), shared::SignedInEmployeeCode(ctx_));
    if (!refusal.isEmpty()) {
        ctx_.messages->warning(this, refusal, QStringLiteral("Charge Slip Sequence Number"));
        txtNext->setFocus();
        txtNext->selectAll();
        return;
    }
    const qint64 next = LastChargeSlipNumber(ctx_) + 1;
    ctx_.messages->information(this,
                               QStringLiteral("The next charge slip number is now C%1%2.")
                                   .arg(QString::number(next), ctx_.unit.gSlipNumberSuffix),
                               QStringLiteral("Charge Slip Sequence Number"));
    accept();
}

} // namespace charges
