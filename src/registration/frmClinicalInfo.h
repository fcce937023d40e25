#pragma once

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace core {
class AppContext;
}

namespace registration {

// "Clinical Information": a person's master data and out-patient
// consultations, for gSelectedHospNum. Read-only.
class frmClinicalInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmClinicalInfo(core::AppContext& ctx, QWidget* parent = nullptr);

    // The load: LoadMasterFile, then LoadCosultation.
    void Load();
    void LoadMasterFile();
    void LoadCosultation();

    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtBirthDate = nullptr;
    QLineEdit* txtAge = nullptr;
    QTableWidget* grdConsultation = nullptr;

private:
    core::AppContext& ctx_;
};

} // namespace registration
