#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace charges {

// "Charge Slip Sequence Number": shows the next charge-slip number of the
// charge entry and takes a new one, which must be a whole number above every
// number issued already and not held by the laboratory. Setting it writes the
// counter under the write lock with an audit line. Modal; nothing is set
// before it opens or read after.
class frmChargeSlipVerification : public QDialog {
    Q_OBJECT
public:
    explicit frmChargeSlipVerification(core::AppContext& ctx, QWidget* parent = nullptr);

    void Form_Load();
    void cmdSave_Click();

    QLabel* lblCurrent;
    QLineEdit* txtNext;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
};

} // namespace charges
