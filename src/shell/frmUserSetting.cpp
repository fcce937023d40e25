#include "shell/frmUserSetting.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "shell/UserRights.h"
#include "shell/frmUserSearching.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

frmUserSetting::frmUserSetting(core::AppContext& ctx, frmMain* main, QWidget* parent)
    : QDialog(parent), ctx_(ctx), main_(main)
{
    setWindowTitle(QStringLiteral("  User Setting"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    txtSeach = new QLineEdit(this);
    txtSeach->setObjectName(QStringLiteral("txtSeach"));
    txtEmpName = new QLineEdit(this);
    txtEmpName->setObjectName(QStringLiteral("txtEmpName"));
    txtEmpName->setReadOnly(true);
    txtEmpName->setFocusPolicy(Qt::NoFocus);
    txtEmpID = new QLineEdit(this);
    txtEmpID->setObjectName(QStringLiteral("txtEmpID"));
    txtEmpID->setReadOnly(true);
    txtEmpID->hide();
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->hide();
    auto* lblSearch = new QLabel(QStringLiteral("Search Employee "), this);
    lblSearch->setBuddy(txtSeach);

    fraOptions = new QGroupBox(QStringLiteral("Options"), this);
    auto box = [this](const char* caption, const char* name) {
        auto* b = new QCheckBox(QString::fromLatin1(caption), fraOptions);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    chkRegister = box("Patient Register", "chkRegister");
    chkCashAssessment = box("Cash Assessment", "chkCashAssessment");
    chkNurseActivity = box("Nursing Activity", "chkNurseActivity");
    chkPostCharge = box("Post Charge", "chkPostCharge");
    chkCsr = box("CSR Request", "chkCsr");
    chkPh = box("Pharmacy Request", "chkPh");
    chkMaintenance = box("Maintenance", "chkMaintenance");
    chkReports = box("Reports", "chkReports");
    chkReceivable = box("Receivable Entry", "chkReceivable");
    chkRevokeRegister = box("Revoke Registration", "chkRevokeRegister");
    chkPatientLedger = box("Patient Ledger", "chkPatientLedger");
    chkCancelCharges = box("Cancel Charges", "chkCancelCharges");
    chkEditREgister = box("Edit Register", "chkEditREgister");
    chkReturnMedSup = box("Post Returned Medicines/Supplies", "chkReturnMedSup");
    auto* options = new QGridLayout(fraOptions);
    int row = 0;
    for (QCheckBox* b :
         {chkRegister, chkCashAssessment, chkNurseActivity, chkPostCharge, chkCsr, chkPh, chkEditREgister})
        options->addWidget(b, row++, 0);
    row = 0;
    for (QCheckBox* b : {chkMaintenance, chkReports, chkReceivable, chkRevokeRegister, chkPatientLedger,
                         chkCancelCharges, chkReturnMedSup})
        options->addWidget(b, row++, 1);

    chkAll = new QCheckBox(QStringLiteral("Select All"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdSave, cmdClose, cmdSearch})
        b->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(lblSearch);
    search->addWidget(txtSeach);
    search->addWidget(txtEmpName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAll);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(fraOptions);
    layout->addLayout(buttons);

    txtSeach->installEventFilter(this);
    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("search the employee"),
                       [this] { cmdSearch_Click(); });
    connect(chkAll, &QCheckBox::clicked, this, [this](bool on) {
        for (const Right& r : rights())
            r.box->setChecked(on);
    });
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the user settings"),
                       [this] { SaveUserRights(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // No employee picked yet. "Select All" is usable whenever the switches are.
    fraOptions->setEnabled(false);
    chkAll->setEnabled(false);
    cmdSave->setEnabled(false);
}

QList<frmUserSetting::Right> frmUserSetting::rights() const
{
    return {{chkRegister, "isRegister"},
            {chkCashAssessment, "isCashAssessment"},
            {chkNurseActivity, "isNurseActivity"},
            {chkPostCharge, "isPostCharge"},
            {chkCsr, "isCSRReqeust"},
            {chkPh, "isPHRequest"},
            {chkMaintenance, "isMaintenance"},
            {chkReports, "isReports"},
            {chkReceivable, "isReceivableEntry"},
            {chkRevokeRegister, "isRevokeRegister"},
            {chkPatientLedger, "isPatientLedger"},
            {chkCancelCharges, "isCancelCharges"},
            {chkEditREgister, "isEditRegister"},
            {chkReturnMedSup, "isAllowReturnPostMedicineSupplies"}};
}

void frmUserSetting::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("load the user settings"), [this] { Form_Activate(); });
    txtSeach->setFocus();
}

bool frmUserSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSeach && event->type() == QEvent::FocusOut)
        txtSeach->setText(txtSeach->text().trimmed());
    if (watched == txtSeach && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ui::guarded(ctx_, this, QStringLiteral("search the employee"), [this] { cmdSearch_Click(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUserSetting::cmdSearch_Click()
{
    frmUserSearching search(ctx_, txtSeach->text(), this);
    if (ui::runModal(ctx_, search) == QDialog::Accepted) {
        txtSeach->setText(search.pickedCode);
        txtEmpID->setText(search.pickedCode);
        txtEmpName->setText(search.pickedName);
    }
    Form_Activate();
}

void frmUserSetting::Form_Activate()
{
    LoadUserRights();
    const bool picked = !txtEmpID->text().isEmpty();
    fraOptions->setEnabled(picked);
    chkAll->setEnabled(picked);
    cmdSave->setEnabled(picked);
}

void frmUserSetting::LoadUserRights()
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select * from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), {txtEmpID->text()});
    for (const Right& r : rights())
        r.box->setChecked(!rs.eof() && !rs.value(QLatin1String(r.column)).isNull() &&
                          db::toBool(rs.value(QLatin1String(r.column))));
}

void frmUserSetting::SaveUserRights()
{
    QList<db::ProcArg> args{txtEmpID->text()};
    for (const Right& r : rights())
        args.append(r.box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    try {
        ctx_.db().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("sp_Hemo_SaveUserSetting"), args);
    } catch (const db::Error& e) {
        // The boxes stay as set, so the administrator can try again.
        ctx_.messages->show(this, e.userMessage(), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    ctx_.messages->information(this, QStringLiteral("User Settings Successfully Saved! "), QStringLiteral("Message"));
    ClearUserRights();
    if (main_ && ctx_.session.gActiveUser)
        ApplyUserRights(ctx_, *main_, ctx_.session.gActiveUser->EmployeeCode());
}

void frmUserSetting::ClearUserRights()
{
    txtSeach->clear();
    txtEmpName->clear();
    txtEmpID->clear();
    for (const Right& r : rights())
        r.box->setChecked(false);
    chkAll->setChecked(false);
    fraOptions->setEnabled(false);
    chkAll->setEnabled(false);
    cmdSave->setEnabled(false);
}

} // namespace shell
