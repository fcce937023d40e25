#include "shared/frmTransaction_UserValidation.h"

#include "components/logon/ScrambleAccessCode.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/frmCMRemarks.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shared {

frmTransaction_UserValidation::frmTransaction_UserValidation(core::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no control box
    setModal(true);

    lblBand = new QLabel(QStringLiteral("Access Code Entry"), this);
    lblBand->setAutoFillBackground(true);
    lblBand->setStyleSheet(QStringLiteral("background-color: #1f4e79; color: white; padding: 6px; font-weight: bold;"));
    auto* heading = new QLabel(QStringLiteral("Please sign in to validate user..."), this);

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

    fraReason = new QGroupBox(QStringLiteral("Reason for this transaction"), this);
    txtRemarks = new QPlainTextEdit(fraReason);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    txtRemarks->setFixedHeight(70);
    Command1 = new QPushButton(QStringLiteral("..."), fraReason);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Search CM Remarks"));
    Command1->setAutoDefault(false);
    Command1->setFixedWidth(32);
    auto* reason = new QHBoxLayout(fraReason);
    reason->addWidget(txtRemarks);
    reason->addWidget(Command1, 0, Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(txtUserID, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtAccessCode, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblBand);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(fraReason);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtUserID, txtAccessCode);
    setTabOrder(txtAccessCode, txtRemarks);
    setTabOrder(txtRemarks, Command1);
    setTabOrder(Command1, cmdOK);

    // The window sees every key first: quotes dropped everywhere, Escape refuses.
    for (QWidget* w :
         {static_cast<QWidget*>(txtUserID), static_cast<QWidget*>(txtAccessCode), static_cast<QWidget*>(txtRemarks),
          static_cast<QWidget*>(Command1), static_cast<QWidget*>(cmdOK)})
        w->installEventFilter(this);
    ui::connectGuarded(ctx_, cmdOK, &QPushButton::clicked, this, QStringLiteral("validate the user"),
                       [this] { Validate(); });
    ui::connectGuarded(ctx_, Command1, &QPushButton::clicked, this, QStringLiteral("pick a credit-memo remark"),
                       [this] { Command1_Click(); });

    setPostOrCancel(0);
    ctx_.validated.gValidatedUserId.clear();
}

void frmTransaction_UserValidation::setPostOrCancel(int value)
{
    postOrCancel_ = value;
    fraReason->setEnabled(value != 0);
    fraReason->setVisible(value != 0);
}

void frmTransaction_UserValidation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtUserID->setFocus();
}

void frmTransaction_UserValidation::done(int result)
{
    postOrCancel_ = 0;
    QDialog::done(result);
}

bool frmTransaction_UserValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->text() == QStringLiteral("'"))
        return true;
    if (k->key() == Qt::Key_Escape) {
        ctx_.validated.gValidatedUserId.clear();
        reject();
        return true;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && watched == txtUserID) {
        focusNextChild();
        return true;
    }
    if (enter && watched == txtAccessCode) {
        ui::guarded(ctx_, this, QStringLiteral("validate the user"), [this] { Validate(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmTransaction_UserValidation::Validate()
{
    auto& v = ctx_.validated;
    const QString user = txtUserID->text().trimmed();
    const QString scrambled = components::ScrambleAccessCode(ctx_.local, txtAccessCode->text().trimmed()).trimmed();
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Check_User_Department_Access"),
                                {user, db::ProcArg::hidden(scrambled), ctx_.station.gDepartmentCode});
    if (rs.isEmpty()) {
        v.gValidatedUserId.clear();
        ctx_.messages->information(this,
                                   QStringLiteral("Unauthorized user for this department(") +
                                       ctx_.station.gDepartmentCode + u'-' + ctx_.station.gDeptTitle.trimmed() + u')',
                                   QStringLiteral("Notification"));
        reject();
        return;
    }
    v.gValidatedUserId = user;
    if (postOrCancel_ == 1) {
        if (v.gReturnReasonRequired && reasonTooShort())
            return;
        QString reason = txtRemarks->toPlainText();
        // A line break is a carriage return and a line feed: a blank for each.
        reason.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        reason.replace(QStringLiteral("\n"), QStringLiteral("  "));
        v.gCancelRemarks = reason.trimmed();
    }
    accept();
}

bool frmTransaction_UserValidation::reasonTooShort()
{
    ctx_.validated.gCancelRemarks.clear();
    int letters = 0;
    for (const QChar c : txtRemarks->toPlainText())
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            ++letters;
    if (letters >= 6)
        return false;
    ctx_.messages->show(this, QStringLiteral("Please enter more than 5 letters."), QStringLiteral("Notification"),
                        ui::Icon::Critical, ui::Buttons::Ok);
    txtRemarks->setFocus();
    return true;
}

void frmTransaction_UserValidation::AppendRemark(const QString& picked)
{
    const QString current = txtRemarks->toPlainText();
    const QString merged = MergeCMRemark(current, picked);
    if (merged != current)
        txtRemarks->setPlainText(merged);
}

void frmTransaction_UserValidation::Command1_Click()
{
    frmCMRemarks& picker = frmCMRemarks::instance(ctx_); // the run's one picker: its last pick stays
    ui::runModal(ctx_, picker);
    AppendRemark(picker.SelectedRemarks());
}

} // namespace shared
