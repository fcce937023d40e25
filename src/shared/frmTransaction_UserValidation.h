#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QGroupBox;

namespace core {
class AppContext;
}

namespace shared {

// "Access Code Entry": a station supervisor signs a return or its revocation for the unit's
// department (STATION..sp_Check_User_Department_Access), with the reason of the transaction
// typed or picked from the credit-memo remarks. Verdict: ctx.validated.gValidatedUserId
// (emptied when the dialog opens; not empty = accepted); the reason goes to gCancelRemarks.
class frmTransaction_UserValidation : public QDialog {
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(core::AppContext& ctx, QWidget* parent = nullptr);

    // Any value but 0 shows and enables the reason frame; the reason is taken only with 1.
    // Back to 0 when the dialog closes.
    int PostOrCancel() const { return postOrCancel_; }
    void setPostOrCancel(int value);

    // Validates the two boxes (Enter in the access-code box, or OK).
    void Validate();
    // Merges a picked credit-memo remark into the reason box (MergeCMRemark).
    void AppendRemark(const QString& picked);

    QLabel* lblBand = nullptr;
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtAccessCode = nullptr;
    QGroupBox* fraReason = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Command1_Click();
    bool reasonTooShort();

    core::AppContext& ctx_;
    int postOrCancel_ = 0;
};

} // namespace shared
