#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace components {

// The log-in dialog of the user component: an employee code (typed in upper
// case) and an access code (masked). OK runs the check that the user component
// hands in; a refused check clears the access code and counts the attempt,
// and the third refused attempt closes the dialog as rejected.
class frmLogin : public QDialog {
    Q_OBJECT
public:
    enum class CheckResult { Accepted, Refused, Failed };
    // Receives the trimmed employee code and the trimmed access code.
    using Checker = std::function<CheckResult(const QString& employeeCode, const QString& accessCode)>;

    static constexpr int kMaxAttempts = 3;

    frmLogin(core::AppContext& ctx, Checker check, QWidget* parent = nullptr);

    int failedAttempts() const { return failedAttempts_; }
    // Whether a check was refused or failed with an error while the dialog was up.
    bool errorShown() const { return errorShown_; }

    QLabel* lblEmployeeCode = nullptr;
    QLabel* lblAccessCode = nullptr;
    QLineEdit* txtEmployeeCode = nullptr;
    QLineEdit* txtAccessCode = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void txtEmployeeCode_Edited(const QString& text);
    void cmdOK_Click();
    void clearAccessCode();

    core::AppContext& ctx_;
    Checker check_;
    int failedAttempts_ = 0;
    bool errorShown_ = false;
};

} // namespace components
