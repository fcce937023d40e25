#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace shell {

class frmMain;

// "Password": the installation's second password, guarding the maintenance windows. The
// password expected is the hospital's client name followed by its outpatient password
// (PATIENT_DATA..tbHospitalInfo), read at every attempt. A right entry sets DeleteOK and
// opens the window that GetForm names, modally.
class frmDeletePassword : public QDialog {
    Q_OBJECT
public:
    // The windows GetForm may name.
    enum Form { NoForm = 0, UserSetting = 2, OPDsettings = 3, Trails = 4 };

    // `main` is handed to the rights editor (may be null).
    frmDeletePassword(core::AppContext& ctx, frmMain* main, QWidget* parent = nullptr);

    // Set by the caller before the showing; 0 again whichever way the showing ends.
    int GetForm = NoForm;
    // True once the right password was entered in this showing.
    bool DeleteOK = false;

    void cmdEnter_Click();

    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdEnter = nullptr;

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The password expected; empty when none is stored (no row, or an empty or missing
    // client name or outpatient password), which no entry matches.
    QString expectedPassword() const;
    void openGuardedWindow(int form);
    void Form_Activate();

    core::AppContext& ctx_;
    frmMain* main_;
};

} // namespace shell
