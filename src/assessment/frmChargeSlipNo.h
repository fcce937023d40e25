#pragma once

// "Charge Slip": the number of a saved assessment in large type, until Ok
// (Enter or Escape) closes it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace assessment {

class frmChargeSlipNo : public QDialog {
    Q_OBJECT
public:
    explicit frmChargeSlipNo(QWidget* parent = nullptr);

    void setChargeSlip(const QVariant& value); // the ChargeSlip property (let)
    void Form_Load();

    QLabel* lblChargeSlip;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString chargeSlip_;
};

} // namespace assessment
