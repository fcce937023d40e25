#include "assessment/frmChargeSlipNo.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace assessment {

frmChargeSlipNo::frmChargeSlipNo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChargeSlipNo"));
    setWindowTitle(QStringLiteral("Charge Slip"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(7575 / 15, 2565 / 15);

    lblChargeSlip = new QLabel(this);
    lblChargeSlip->setObjectName(QStringLiteral("lblChargeSlip"));
    lblChargeSlip->setGeometry(0, 8, width(), 100);
    lblChargeSlip->setAlignment(Qt::AlignCenter);
    lblChargeSlip->setFont(QFont(QStringLiteral("Arial"), 60));
    lblChargeSlip->setStyleSheet(QStringLiteral("color: red; background: transparent;"));

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(QFont(QStringLiteral("Arial"), 12));
    cmdOK->setGeometry((width() - 110) / 2, height() - 48, 110, 36);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // Default and cancel button at once: Enter presses it, Escape rejects the dialog.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmChargeSlipNo::setChargeSlip(const QVariant& value)
{
    chargeSlip_ = value.toString();
}

void frmChargeSlipNo::Form_Load()
{
    lblChargeSlip->setText(chargeSlip_);
}

void frmChargeSlipNo::showEvent(QShowEvent* event)
{
    Form_Load();
    QDialog::showEvent(event);
}

} // namespace assessment
