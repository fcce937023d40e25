#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace core {
class AppContext;
}

namespace shared {

// "User Validation": the employee who answers for a save, cancellation or revocation signs
// in with a user code and an access code (and, for a cancellation, a reason). Driven by the
// keyboard: Enter in the access-code box validates, Enter in the reason box checks the
// reason and validates, Escape refuses. The results are ctx.validated's gUserValidated (True
// only after an accepted validation), gValidatedUserId and gCancelReason; they are reset
// every time the dialog opens.
class frmUserValidation : public QDialog {
    Q_OBJECT
public:
    // The reason area shows when the caller has set gCancelReasonRequired.
    explicit frmUserValidation(core::AppContext& ctx, QWidget* parent = nullptr);

    // Shows or hides the reason area (a caller that wants a reason shows it).
    void setReasonAreaVisible(bool visible);

    // The department check: the two boxes against HemoDialysis..sp_Check_User_Department_Access
    // for the password department; true when the employee may act.
    bool CheckDepartmentAccess();

    QLabel* lblHeading = nullptr;
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtAccessCode = nullptr;
    QWidget* fraReason = nullptr;
    QLineEdit* txtReason = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void txtAccessCode_Enter();
    void txtReason_Enter();
    bool reasonMissing() const;
    void accepted();
    void refused();

    core::AppContext& ctx_;
};

} // namespace shared
