#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class AppContext;
}

namespace registration {

// "Walk-in Patient Entry": records a new walk-in cash patient through
// PATIENT_DATA..spAddCashPatient.
class frmWalkIn : public QDialog {
    Q_OBJECT
public:
    explicit frmWalkIn(core::AppContext& ctx, QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdAddress_Click();
    void txtZipCode_Enter();

    QLineEdit* txtSname = nullptr;
    QLineEdit* txtFname = nullptr;
    QLineEdit* txtMname = nullptr;
    QRadioButton* optSex[2] = {nullptr, nullptr};
    QLineEdit* txtBirth = nullptr;
    QLineEdit* txtAge = nullptr;
    QRadioButton* optCivil[6] = {};
    QLineEdit* txtHouse = nullptr;
    QLineEdit* txtBarangay = nullptr;
    QLineEdit* txtZipCode = nullptr;
    QPushButton* cmdAddress = nullptr;
    QLineEdit* txtTown = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchAddress(const QString& text);

    core::AppContext& ctx_;
};

} // namespace registration
