#pragma once

#include "shared/MainWindowControls.h"

#include <QDialog>
#include <QString>
#include <QVariantList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace core {
class AppContext;
}

namespace shared {

class clsOutpatientSearch;

// The 16 values of the statement-of-account templates, from the header row of
// HEMODIALYSIS..sp_Hemo_PatientInfoForSOA; `complete` takes the account from
// that row instead of the kept one.
QVariantList ledgerStatementValues(core::AppContext& ctx, const QString& idNum, const QString& keptAccount,
                                   const QString& hospNum, const QString& typedIdNum, bool complete,
                                   QString* procedureAccount = nullptr);

// "Patient's Ledger": a patient's statements, hemodialysis ledger and certificate.
class frmLedger : public QDialog {
    Q_OBJECT
public:
    // `frmFinalTxtId` is the nurse workbench's admission-number box, when open.
    frmLedger(core::AppContext& ctx, const MainWindowControls& main, clsOutpatientSearch& outpatients,
              QLineEdit* frmFinalTxtId = nullptr, QWidget* parent = nullptr);

    QComboBox* cmbPatientCode = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QRadioButton* optMode[4] = {};
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* fraNotes = nullptr;
    QPlainTextEdit* txtNotes = nullptr;

    void Form_Load();
    void txtIDNum_Enter();
    void optMode_Click(int index);
    void cmdView_Click();
    void PrintLedgerByDepartment();
    void PrintCompleteLedger();

    QString keptIdNum() const { return keptIdNum_; }
    QString keptAccount() const { return keptAccount_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool validate(bool inpatient, const QString& idNum);
    void LoadLedgerPatient(bool inpatient);
    void openRange(const QString& caption, const QString& whatReport);

    core::AppContext& ctx_;
    MainWindowControls main_;
    clsOutpatientSearch& outpatients_;
    QLineEdit* frmFinalTxtId_ = nullptr;
    bool validated_ = false;
    QString keptIdNum_;
    QString keptAccount_;
};

} // namespace shared
