#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace core {
class AppContext;
}

namespace registration {

// "Update Walk-In File": lists walk-in patients by last name, loads one and
// saves its corrected personal data through PATIENT_DATA..spGlobal_UpdateWalkIn.
class frmWalkInUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmWalkInUpdate(core::AppContext& ctx, QWidget* parent = nullptr);

    void txtSearch_Enter();
    void cmdEdit_Click();
    void LoadWalkIn(const QString& hospNum);
    void dtpBirthDate_LostFocus();
    void cmdSave_Click();
    void ClearWalkInFields();
    void searchAddress(const QString& text);

    // The birth-date picker without a date.
    bool hasBirthDate() const;
    void setNoBirthDate();

    QTabWidget* ssWalkIn = nullptr;
    QComboBox* cmbSearchBy = nullptr;
    QLineEdit* txtSearch = nullptr;
    QTableWidget* grdTable = nullptr;
    QPushButton* cmdEdit = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QDateEdit* dtpBirthDate = nullptr;
    QLineEdit* txtAge = nullptr;
    QComboBox* cmbSex = nullptr;
    QComboBox* cmbCivil = nullptr;
    QLineEdit* txtAddress1 = nullptr;
    QLineEdit* txtAddress2 = nullptr;
    QLineEdit* txtZipCode = nullptr;
    QPushButton* cmdZipCode = nullptr;
    QLineEdit* txtAddress3 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::AppContext& ctx_;
};

} // namespace registration
