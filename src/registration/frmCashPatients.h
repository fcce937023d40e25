#pragma once

#include <QDialog>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace registration {

// "Search Cash Patients": picks a walk-in cash patient from a list, or an
// out-patient visit or in-patient admission by its number. The caller sets
// PatientRecord, shows it modally and reads Valid, ResultCode and PatientType.
class frmCashPatients : public QDialog {
    Q_OBJECT
public:
    explicit frmCashPatients(core::AppContext& ctx, QWidget* parent = nullptr);

    QVariant ResultCode() const { return resultCode_; }
    QVariant Valid() const { return valid_; }
    QVariant PatientType() const { return patientType_; }
    void setPatientRecord(const QString& text);

    void SetupCashPatientGrid();
    void SearchCashPatients();
    void txtSearch_Enter();
    void cmdSelect_Click();
    void cmdClose_Click();
    void cmdAdd_Click();

    QComboBox* cmbPatientType = nullptr;
    QLabel* lblPatient = nullptr;
    QComboBox* cmbSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QTableWidget* grdTable = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { cmdClose_Click(); }

private:
    core::AppContext& ctx_;
    QString resultCode_;
    bool valid_ = false;
    QString patientType_;
};

} // namespace registration
