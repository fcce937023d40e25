#include "shared/frmUserValidation.h"

#include "components/logon/ScrambleAccessCode.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shared {

namespace {

const QString kUnauthorized = QStringLiteral("Unauthorized User for this department");
const QString kEnterReason = QStringLiteral("Please Enter Reason for Cancellation");

bool isEnter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

} // namespace

frmUserValidation::frmUserValidation(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("User Validation"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no control box
    setModal(true);

    lblHeading = new QLabel(QStringLiteral("Please sign in to validate user..."), this);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtAccessCode = new QLineEdit(this);
    txtAccessCode->setObjectName(QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    auto* lblUser = new QLabel(QStringLiteral("User Code / ID"), this);
    auto* lblPassword = new QLabel(QStringLiteral("User Password"), this);
    lblUser->setBuddy(txtUserID);
    lblPassword->setBuddy(txtAccessCode);

    fraReason = new QWidget(this);
    txtReason = new QLineEdit(fraReason);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    auto* lblReason = new QLabel(QStringLiteral("Reason :"), fraReason);
    lblReason->setBuddy(txtReason);
    auto* reasonRow = new QHBoxLayout(fraReason);
    reasonRow->setContentsMargins(0, 0, 0, 0);
    reasonRow->addWidget(lblReason);
    reasonRow->addWidget(txtReason);

    // The two buttons lie outside the window's heights: the dialog is driven by the keyboard.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdOK->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    cmdOK->hide();
    cmdClose->hide();
    connect(cmdOK, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto* grid = new QGridLayout;
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(txtUserID, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtAccessCode, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addLayout(grid);
    layout->addWidget(fraReason);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, txtReason);
    for (QLineEdit* box : {txtUserID, txtAccessCode, txtReason})
        box->installEventFilter(this);
    // A single quote never reaches the reason.
    connect(txtReason, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(u'\''))
            return;
        const int cursor = txtReason->cursorPosition();
        QString clean = text;
        clean.remove(u'\'');
        txtReason->setText(clean);
        txtReason->setCursorPosition(qMax(0, cursor - int(text.size() - clean.size())));
    });

    setReasonAreaVisible(ctx_.validated.gCancelReasonRequired);

    // The results of an earlier validation never stand for this one.
    auto& v = ctx_.validated;
    v.gUserValidated = false;
    v.gValidatedUserId.clear();
    v.gCancelReason.clear();
    v.gCancelRemarks.clear();
}

void frmUserValidation::setReasonAreaVisible(bool visible)
{
    fraReason->setVisible(visible);
}

void frmUserValidation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtUserID->setFocus();
}

bool frmUserValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (!isEnter(k))
        return QDialog::eventFilter(watched, event);
    if (watched == txtAccessCode)
        ui::guarded(ctx_, this, QStringLiteral("validate the user"), [this] { txtAccessCode_Enter(); });
    else if (watched == txtReason)
        ui::guarded(ctx_, this, QStringLiteral("validate the user"), [this] { txtReason_Enter(); });
    return true; // Enter in the user-code box is dropped
}

bool frmUserValidation::CheckDepartmentAccess()
{
    const QString user = txtUserID->text().trimmed();
    const QString scrambled = components::ScrambleAccessCode(ctx_.local, txtAccessCode->text().trimmed());
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("sp_Check_User_Department_Access"),
                                {user, db::ProcArg::hidden(scrambled), QStringLiteral("9")});
    return !rs.isEmpty();
}

bool frmUserValidation::reasonMissing() const
{
    return ctx_.validated.gCancelReasonRequired && txtReason->text().trimmed().isEmpty();
}

void frmUserValidation::accepted()
{
    auto& v = ctx_.validated;
    v.gUserValidated = true;
    v.gValidatedUserId = txtUserID->text().trimmed();
    v.gCancelReason = txtReason->text().trimmed();
    done(QDialog::Accepted);
}

void frmUserValidation::refused()
{
    auto& v = ctx_.validated;
    v.gUserValidated = false;
    v.gValidatedUserId.clear();
    v.gCancelReason.clear();
    ctx_.messages->information(this, kUnauthorized, QStringLiteral("Message"));
}

void frmUserValidation::txtAccessCode_Enter()
{
    if (!CheckDepartmentAccess()) {
        refused();
        return;
    }
    if (reasonMissing()) {
        ctx_.messages->information(this, kEnterReason, QStringLiteral("Message"));
        focusNextChild();
        return;
    }
    accepted();
}

void frmUserValidation::txtReason_Enter()
{
    if (reasonMissing()) {
        ctx_.messages->information(this, kEnterReason, QStringLiteral("Message"));
        focusNextChild();
        return;
    }
    if (!CheckDepartmentAccess()) {
        refused();
        return;
    }
    accepted();
}

void frmUserValidation::reject()
{
    // Escape, or the window closed any other way: a refusal.
    ctx_.validated.gUserValidated = false;
    ctx_.validated.gCancelReasonRequired = false;
    QDialog::reject();
}

} // namespace shared
