#include "components/logon/frmLogin.h"

#include "core/AppContext.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

namespace {

// Overwrites a text's characters before it is dropped (best effort: copies
// shared with other strings are detached first and left to the allocator).
void wipe(QString& s)
{
    s.fill(QChar(u'\0'));
    s.clear();
}

} // namespace

frmLogin::frmLogin(core::AppContext& ctx, Checker check, QWidget* parent)
    : QDialog(parent), ctx_(ctx), check_(std::move(check))
{
    setWindowTitle(QStringLiteral("Log In"));
    setModal(true);

    lblEmployeeCode = new QLabel(QStringLiteral("Employee Code"), this);
    lblAccessCode = new QLabel(QStringLiteral("Access Code"), this);
    txtEmployeeCode = new QLineEdit(this);
    txtEmployeeCode->setObjectName(QStringLiteral("txtEmployeeCode"));
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    // Show "*" for every character, whatever the style's mask character is.
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    lblEmployeeCode->setBuddy(txtEmployeeCode);
    lblAccessCode->setBuddy(txtAccessCode);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(lblEmployeeCode, 0, 0);
    fields->addWidget(txtEmployeeCode, 0, 1);
    fields->addWidget(lblAccessCode, 1, 0);
    fields->addWidget(txtAccessCode, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    setTabOrder(txtEmployeeCode, txtAccessCode);
    setTabOrder(txtAccessCode, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(txtEmployeeCode, &QLineEdit::textEdited, this, &frmLogin::txtEmployeeCode_Edited);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        clearAccessCode();
        reject();
    });
    connect(this, &QDialog::finished, this, [this] { clearAccessCode(); });

    txtEmployeeCode->setFocus();
}

void frmLogin::txtEmployeeCode_Edited(const QString& text)
{
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    const int cursor = txtEmployeeCode->cursorPosition();
    txtEmployeeCode->setText(upper);
    txtEmployeeCode->setCursorPosition(qMin(cursor + int(upper.size() - text.size()), int(upper.size())));
}

void frmLogin::clearAccessCode()
{
    // setText (not clear) also drops the box's undo history.
    txtAccessCode->setText(QString());
}

void frmLogin::cmdOK_Click()
{
    QString code = txtEmployeeCode->text().trimmed();
    QString access = txtAccessCode->text().trimmed();
    clearAccessCode();

    CheckResult result = CheckResult::Failed;
    ui::guarded(ctx_, this, QStringLiteral("check the employee code and access code"),
                [&] { result = check_(code, access); });
    wipe(access);

    switch (result) {
    case CheckResult::Accepted:
        accept();
        return;
    case CheckResult::Refused:
        ++failedAttempts_;
        errorShown_ = true;
        ctx_.messages->information(this, QStringLiteral("Invalid employee code or access code."),
                                   QStringLiteral("Message"));
        if (failedAttempts_ >= kMaxAttempts) {
            reject();
            return;
        }
        break;
    case CheckResult::Failed: // the error has been shown; the attempt does not count
        errorShown_ = true;
        break;
    }
    txtAccessCode->setFocus();
}

} // namespace components
