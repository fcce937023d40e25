#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace shell {

class frmMain;

// "  User Setting": the fourteen rights switches of one employee
// (HEMODIALYSIS..tbHemoUserSetting), picked through the employee search and saved through
// sp_Hemo_SaveUserSetting. After a save the rights of the signed-in employee are applied to
// the main window again.
class frmUserSetting : public QDialog {
    Q_OBJECT
public:
    // `main` may be null (no main window to apply the rights to).
    frmUserSetting(core::AppContext& ctx, frmMain* main, QWidget* parent = nullptr);

    void LoadUserRights();
    void SaveUserRights();
    void ClearUserRights();
    // Opens the employee search (Enter in the code box).
    void cmdSearch_Click();

    QLineEdit* txtSeach = nullptr;
    QLineEdit* txtEmpName = nullptr;
    QLineEdit* txtEmpID = nullptr; // the picked employee's code; not shown
    QPushButton* cmdSearch = nullptr;
    QGroupBox* fraOptions = nullptr;
    QCheckBox* chkRegister = nullptr;
    QCheckBox* chkCashAssessment = nullptr;
    QCheckBox* chkNurseActivity = nullptr;
    QCheckBox* chkPostCharge = nullptr;
    QCheckBox* chkCsr = nullptr;
    QCheckBox* chkPh = nullptr;
    QCheckBox* chkMaintenance = nullptr;
    QCheckBox* chkReports = nullptr;
    QCheckBox* chkReceivable = nullptr;
    QCheckBox* chkRevokeRegister = nullptr;
    QCheckBox* chkPatientLedger = nullptr;
    QCheckBox* chkCancelCharges = nullptr;
    QCheckBox* chkEditREgister = nullptr;
    QCheckBox* chkReturnMedSup = nullptr;
    QCheckBox* chkAll = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The fourteen switches in the order they are loaded, shown and saved, with their columns.
    struct Right {
        QCheckBox* box;
        const char* column;
    };
    QList<Right> rights() const;
    void Form_Activate();

    core::AppContext& ctx_;
    frmMain* main_;
};

} // namespace shell
