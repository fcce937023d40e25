#include "shell/frmDeletePassword.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/frmOPDsettings.h"
#include "shell/frmTrails.h"
#include "shell/frmUserSetting.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

frmDeletePassword::frmDeletePassword(core::AppContext& ctx, frmMain* main, QWidget* parent)
    : QDialog(parent), ctx_(ctx), main_(main)
{
    setWindowTitle(QStringLiteral("Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    txtPassword = new QLineEdit(frame);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addWidget(txtPassword);

    cmdEnter = new QPushButton(QStringLiteral("&Enter"), this);
    cmdEnter->setObjectName(QStringLiteral("cmdEnter"));
    cmdEnter->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cmdEnter, 0, Qt::AlignRight);
    setFixedSize(300, 110);

    ui::connectGuarded(ctx_, cmdEnter, &QPushButton::clicked, this, QStringLiteral("check the password"),
                       [this] { cmdEnter_Click(); });
}

void frmDeletePassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

bool frmDeletePassword::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void frmDeletePassword::Form_Activate()
{
    DeleteOK = false;
    txtPassword->setFocus();
}

QString frmDeletePassword::expectedPassword() const
{
    const db::Recordset rs =
        ctx_.db().firstRows(QStringLiteral("select ClientName, OPDPassword from PATIENT_DATA..tbHospitalInfo"), 1);
    if (rs.isEmpty())
        return {};
    const QVariant client = rs.value(QStringLiteral("ClientName"));
    const QString password = rs.text(QStringLiteral("OPDPassword"));
    if (client.isNull() || password.isEmpty())
        return {};
    return client.toString() + password;
}

void frmDeletePassword::cmdEnter_Click()
{
    QString expected = expectedPassword();
    const bool right = !expected.isEmpty() && txtPassword->text() == expected;
    expected.fill(QChar(u'\0'));
    if (!right) {
        ctx_.messages->show(this, QStringLiteral("Password not valid!"), QString(), ui::Icon::Information,
                            ui::Buttons::Ok);
        txtPassword->setFocus();
        return;
    }
    txtPassword->clear();
    const int form = GetForm;
    QDialog::accept(); // hiding forgets the code
    DeleteOK = true;
    openGuardedWindow(form);
}

void frmDeletePassword::openGuardedWindow(int form)
{
    QWidget* owner = parentWidget();
    switch (form) {
    case UserSetting: {
        frmUserSetting w(ctx_, main_, owner);
        ui::runModal(ctx_, w);
        break;
    }
    case OPDsettings: {
        shared::frmOPDsettings w(ctx_, owner);
        ui::runModal(ctx_, w);
        break;
    }
    case Trails: {
        frmTrails w(ctx_, owner);
        ui::runModal(ctx_, w);
        break;
    }
    default:
        break;
    }
}

// The code serves one showing, whichever way it ends.
void frmDeletePassword::hideEvent(QHideEvent* event)
{
    GetForm = NoForm;
    QDialog::hideEvent(event);
}

} // namespace shell
