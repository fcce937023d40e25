// The toolbar buttons and menu items of the main window.

#include "assessment/frmAssessStatus.h"
#include "assessment/frmAssessment.h"
#include "assessment/frmAssessmentEntry.h"
#include "assessment/frmCashCom.h"
#include "charges/frmChargeSlipVerification.h"
#include "components/claims/ClaimEntry.h"
#include "components/logon/ActiveUser.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "packages/frmBuild_Package.h"
#include "patients/PatientListView.h"
#include "patients/frmHemoPatients.h"
#include "patients/frmPreviousPatient.h"
#include "registration/frmSearchPatient.h"
#include "registration/frmWalkInUpdate.h"
#include "requests/frmRequestEntry.h"
#include "shared/PatientLookups.h"
#include "shared/PriceList.h"
#include "shared/clsOutpatientSearch.h"
#include "shared/frmLedger.h"
#include "shared/frmReportRange.h"
#include "shared/reports/ReportFrame.h"
#include "shell/MainCommands.h"
#include "shell/frmDeletePassword.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/frmStandBy.h"
#include "shell/frmTrails.h"
#include "shell/frmUserSetting.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/frmFinal.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

namespace shell {

namespace {

// The open workbench's admission-number box for the ledger; a workbench not
// loaded would show gSelectedIdNum there, which the ledger reads itself.
QLineEdit* workbenchTxtId(core::AppContext& ctx)
{
    workbench::frmFinal* w = workbench::frmFinal::loaded(ctx);
    return w ? w->txtId : nullptr;
}

const QString kInformation = QStringLiteral("Information");
const QString kMessage = QStringLiteral("Message");

} // namespace

void frmMain::connectCommands()
{
    auto on = [this](auto* sender, auto signal, const char* action, auto handler) {
        connect(sender, signal, this, [this, action, handler] {
            ui::guarded(ctx_, this, QString::fromLatin1(action), [this, handler] { handler(this); });
        });
    };
    auto button = [&](QToolButton* b, const char* action, void (frmMain::*f)()) {
        on(b, &QToolButton::clicked, action, [f](frmMain* w) { (w->*f)(); });
    };
    auto item = [&](QAction* a, const char* action, auto handler) { on(a, &QAction::triggered, action, handler); };

    button(cmdPatientList, "show the patient list", &frmMain::cmdPatientList_Click);
    button(cmdCash, "open the cash assessment", &frmMain::cmdCash_Click);
    button(cmdResultEntry, "open the nurse activity", &frmMain::cmdResultEntry_Click);
    button(cmdDatasheet, "print the data sheet", &frmMain::cmdDatasheet_Click);
    button(cmdCSRRequest, "open the supply request", &frmMain::cmdCSRRequest_Click);
    button(cmdPharmacy, "open the pharmacy request", &frmMain::cmdPharmacy_Click);
    on(cmdClosePatient, &QPushButton::clicked, "close the patient", [](frmMain* w) { w->cmdClosePatient_Click(); });

    using W = frmMain*;
    item(mnuPatientList, "show the patient list", [](W w) { w->mnuPatientList_Click(); });
    item(mnuLedger, "open the patient's ledger", [](W w) { w->mnuLedger_Click(); });
    item(mnuMLedger, "open the patient's ledger", [](W w) { w->mnuMLedger_Click(); });
    item(mnuReceivable, "open the receivable entry", [](W w) { w->mnuReceivable_Click(); });
    item(mnuUserSetting, "open the user settings", [](W w) { w->mnuUserSetting_Click(); });
    item(mnuAssessment, "open the assessment", [](W w) { w->mnuAssessment_Click(); });
    item(mnuCash, "open the cash patients", [](W w) { w->mnuCash_Click(); });

    struct RangeItem {
        QAction* action;
        const char* what; // nullptr: WhatReport is left as it is
        int type;
        bool modal;
    };
    const RangeItem ranges[] = {
        {mnuAuditAll, "A", 1, false},
        {mnuAuditInPatient, "I", 1, false},
        {mnuAuditOutPatient, "O", 1, false},
        {mnuAuditCash, "C", 1, false},
        {mnuMonthAll, "A", 2, false},
        {mnuMonthInPatient, "I", 2, false},
        {mnuMonthOutPatient, "O", 2, false},
        {mnuMonthCash, "C", 2, false},
        {mnuReportDailyTrans, nullptr, 4, false},
        {mnuReportAdjustment, nullptr, 5, false},
        {mnuMonthTrans, nullptr, 6, false},
        {mnuCensus, nullptr, 9, true},
        {mnuComm, nullptr, 10, true},
    };
    for (const RangeItem& r : ranges) {
        const char* what = r.what;
        const int type = r.type;
        const bool modal = r.modal;
        item(r.action, "open the report", [what, type, modal](W w) {
            const QString whatReport = what ? QString::fromLatin1(what) : QString();
            w->OpenReportRange(what ? &whatReport : nullptr, type, modal);
        });
    }
    item(mnuMedS, "open the report", [](W w) { w->mnuStockCard_Click(QStringLiteral("PH")); });
    item(mnuSupplies, "open the report", [](W w) { w->mnuStockCard_Click(QStringLiteral("CS")); });
    item(mnuOnHand, "print the stocks on hand", [](W w) { w->mnuOnHand_Click(); });
    item(mnuHemoPriceList, "print the price list", [](W w) { w->mnuHemoPriceList_Click(); });
    item(mnuCF4, "open the claim form entry", [](W w) { w->mnuCF4_Click(); });
    item(mnuBuildPack, "open the package builder", [](W w) { w->mnuBuildPack_Click(); });
    item(mnuDischargeNotice, "show the discharge notices", [](W w) { w->mnuDischargeNotice_Click(); });
    item(mnuReportStatus, "open the assessment status", [](W w) { w->mnuReportStatus_Click(); });
    item(mnuViewResults, "open the results", [](W w) { w->mnuViewResults_Click(); });
    item(mnuChange, "open the charge slip sequence", [](W w) { w->mnuChange_Click(); });
    item(mnuSetup, "open the setup", [](W w) { w->mnuSetup_Click(); });
    item(mnuUserLogs, "open the user logs", [](W w) { w->mnuUserLogs_Click(); });
    item(mnuLock, "lock the program", [](W w) { w->mnuLock_Click(); });
    item(mnuPrevious, "open the previous patients", [](W w) { w->mnuPrevious_Click(); });
    item(mnuAbout, "show the about window", [](W w) { w->mnuAbout_Click(); });
}

bool frmMain::refusedRight(bool right, const QWidget* button)
{
    // The right itself, not only the button: windows that enable buttons again
    // must not grant what the user lacks.
    if (right && (!button || button->isEnabled()))
        return false;
    ctx_.messages->information(this, kNoRightsText, kInformation);
    return true;
}

bool frmMain::refusedNoPatient()
{
    if (!txtHospNum->text().isEmpty())
        return false;
    ctx_.messages->show(this, kSelectPatientText, QString(), ui::Icon::None, ui::Buttons::Ok);
    return true;
}

void frmMain::showPatientList(bool maximised)
{
    if (!patientList_)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(patientList_->parentWidget());
    if (!sub) {
        patientList_->show();
        return;
    }
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    mdiArea->setActiveSubWindow(sub);
}

void frmMain::closePatientSearch()
{
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QStringLiteral("frmSearchPatient"))
            sub->close();
}

// --- Toolbar -------------------------------------------------------------

void frmMain::cmdPatientList_Click()
{
    txtPatName->clear();
    txtHospNum->clear();
    txtIDNum->clear();
    txtPatInOut->clear();
    lblStatus->clear();
    if (ctx_.flow.gSearchPatientOpened) {
        closePatientSearch();
        if (patientList_)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(patientList_->parentWidget()))
                sub->showMaximized();
        ReloadPatientList();
        showPatientList(false);
    } else {
        showPatientList(false);
        ReloadPatientList();
    }
}

void frmMain::cmdCash_Click()
{
    // The patient before the right.
    if (refusedNoPatient())
        return;
    if (refusedRight(userRights.isCashAssessment, cmdCash))
        return;
    ctx_.patient.gPostingHospNum = txtHospNum->text();
    ctx_.patient.gPostingIdNum = txtIDNum->text();
    if (ctx_.unit.gIsAllowPostChargePersonalAccount && txtPatInOut->text() != QStringLiteral("I") &&
        IsCompanyAccount(ctx_, ctx_.patient.gPostingIdNum)) {
        ctx_.messages->information(this, kCompanyAccountText, kInformation);
        return;
    }
    assessment::OpenAssessmentEntry(ctx_, this);
}

void frmMain::cmdResultEntry_Click()
{
    if (refusedRight(userRights.isNurseActivity, cmdResultEntry))
        return;
    if (refusedNoPatient())
        return;
    ctx_.patient.gPatientType = txtPatInOut->text() == QStringLiteral("I") ? QStringLiteral("I") : QStringLiteral("O");
    if (ctx_.unit.gIsAllowPostChargePersonalAccount && ctx_.patient.gPatientType == QStringLiteral("O") &&
        shared::IsPersonalAccount(ctx_, txtIDNum->text())) {
        ctx_.messages->information(this, kPersonalAccountText, kInformation);
        return;
    }
    ctx_.patient.gSelectedHospNum = txtHospNum->text();
    ctx_.patient.gSelectedIdNum = txtIDNum->text();
    ctx_.flow.gUseMainWindowPatient = true;
    workbench::frmFinal::Open(ctx_, -1, true, this);
}

void frmMain::cmdDatasheet_Click()
{
    if (shared::IsNumericText(txtIDNum->text())) {
        ctx_.messages->information(this, kDatasheetInPatientText, kMessage);
        return;
    }
    shared::LoadHemoReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\DataSheet.rpt")),
                           {txtIDNum->text().trimmed(), ctx_.hospital.gCompany, ctx_.hospital.gAddress1});
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Print DataSheet"), false, this);
}

// CSR Request and Pharmacy: the same steps over their own clearance.
void frmMain::openWardRequest(bool right, QToolButton* button, bool supplies)
{
    if (refusedRight(right, button))
        return;
    if (refusedNoPatient())
        return;
    const int row = patientList_ ? patientList_->ListView1->selectedRow() : -1;
    if (row < 0)
        return;
    const QString idNum = txtIDNum->text();
    SetPatientTypeAndRoomClass(ctx_, patientList_->ListView1->itemText(row, 6), idNum);
    if (!patientList_->ListView1->itemText(row, 5).isEmpty()) {
        ctx_.messages->warning(this, kAccountClosedText, kMessage);
        return;
    }
    const bool cleared =
        HasWardRequestClearance(ctx_, idNum, supplies ? WardRequest::Supplies : WardRequest::Medicines);
    ctx_.patient.gPostingHospNum = txtHospNum->text();
    ctx_.patient.gPostingIdNum = idNum;
    if (ctx_.unit.gIsAllowPostChargePersonalAccount) {
        if (ctx_.patient.gPatientType == QStringLiteral("O") &&
            shared::IsPersonalAccount(ctx_, ctx_.patient.gPostingIdNum)) {
            ctx_.messages->information(this, kPersonalAccountText, kInformation);
            return;
        }
    } else if (!cleared && shared::IsNumericText(idNum)) {
        ctx_.messages->warning(this, kCashBasisText, kMessage);
        return;
    }
    if (supplies)
        requests::OpenSupplyRequest(ctx_, ctx_.patient.gPostingHospNum, ctx_.patient.gPostingIdNum);
    else
        requests::OpenPharmacyRequest(ctx_, ctx_.patient.gPostingHospNum, ctx_.patient.gPostingIdNum);
}

void frmMain::cmdCSRRequest_Click()
{
    openWardRequest(userRights.isCSRReqeust, cmdCSRRequest, true);
}

void frmMain::cmdPharmacy_Click()
{
    openWardRequest(userRights.isPHRequest, cmdPharmacy, false);
}

void frmMain::cmdClosePatient_Click()
{
    txtPatName->clear();
    txtHospNum->clear();
    txtIDNum->clear();
    lblStatus->clear();
    ctx_.patient.gPatientStatusCaption.clear();
    fraPat->setVisible(false);
    CloseChildForms();
    if (patientList_)
        patientList_->LblRecNo->clear();
}

// --- Menus ---------------------------------------------------------------

void frmMain::mnuPatientList_Click()
{
    if (ctx_.flow.gSearchPatientOpened) {
        closePatientSearch();
        showPatientList(true);
        return;
    }
    showPatientList(false);
}

void frmMain::mnuLedger_Click()
{
    if (refusedRight(userRights.isPatientLedger, nullptr))
        return;
    if (ctx_.patient.gSelectedHospNum.isEmpty()) {
        ctx_.messages->information(this, kLedgerSelectPatientText, kMessage);
        return;
    }
    shared::clsOutpatientSearch outpatients(ctx_);
    shared::frmLedger ledger(ctx_, controls_, outpatients, workbenchTxtId(ctx_), this);
    ledger.Form_Load();
    ui::runModal(ctx_, ledger);
}

void frmMain::mnuMLedger_Click()
{
    if (!outpatients_)
        outpatients_ = std::make_shared<shared::clsOutpatientSearch>(ctx_);
    if (!ledger_) {
        ledger_ = new shared::frmLedger(ctx_, controls_, *outpatients_, workbenchTxtId(ctx_), this);
        ledger_->setAttribute(Qt::WA_DeleteOnClose);
    }
    ledger_->Form_Load();
    ledger_->show(); // without waiting
    ledger_->raise();
}

bool frmMain::passedPasswordGate(int getForm)
{
    frmDeletePassword gate(ctx_, this, this);
    gate.GetForm = getForm;
    ui::runModal(ctx_, gate);
    return gate.DeleteOK;
}

void frmMain::mnuReceivable_Click()
{
    passedPasswordGate(frmDeletePassword::UserSetting); // a right password opens the rights editor
}

void frmMain::HandleToolbarButton(const QString& buttonKey)
{
    const QString key = buttonKey.toUpper();
    if (key == QLatin1String("ASSESS")) {
        mnuAssessment_Click();
    } else if (key == QLatin1String("HEMODIALYSISTRANSACTION")) {
        showPatientList(false);
    } else if (key == QLatin1String("LEDGER")) {
        mnuMLedger_Click();
    } else if (key == QLatin1String("RECEIVABLE")) {
        passedPasswordGate(frmDeletePassword::UserSetting); // a right password opens the rights editor
    } else if (key == QLatin1String("EXIT")) {
        if (ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"),
                                       QStringLiteral("Hemodialysis System")))
            close();
    }
}

void frmMain::mnuUserSetting_Click()
{
    if (!passedPasswordGate(frmDeletePassword::NoForm)) {
        ctx_.messages->show(this, kAccessDeniedText, QString(), ui::Icon::Critical, ui::Buttons::Ok);
        return;
    }
    frmUserSetting w(ctx_, this, this);
    ui::runModal(ctx_, w);
}

void frmMain::mnuAssessment_Click()
{
    if (!mnuAssessment->isEnabled())
        return;
    // The patient search's selected row; its "In Patient" option is on by default.
    std::optional<assessment::SearchPatientRow> selected;
    bool inPatient = true;
    if (registration::frmSearchPatient* search = searchPatient()) {
        inPatient = search->optPatientType[0]->isChecked();
        if (const QTreeWidgetItem* row = search->ListView1->currentItem(); row && row->isSelected())
            selected = assessment::SearchPatientRow{row->text(0), row->text(1), row->text(2)};
    }
    assessment::OpenAssessment(ctx_, this, selected, inPatient);
}

void frmMain::mnuCash_Click()
{
    assessment::OpenCashCommunication(ctx_, this);
}

void frmMain::OpenReportRange(const QString* whatReport, int reportType, bool modal)
{
    if (refusedRight(userRights.isReports, nullptr))
        return;
    shared::frmReportRange* range = reportRange();
    if (whatReport)
        range->WhatReport = *whatReport;
    range->setReportType(reportType);
    range->Form_Load();
    if (modal) {
        ui::runModal(ctx_, *range);
        return;
    }
    range->show(); // without waiting
    range->raise();
    range->activateWindow();
}

shared::frmReportRange* frmMain::reportRange()
{
    if (!reportRange_)
        reportRange_ = new shared::frmReportRange(ctx_, this);
    return reportRange_;
}

void frmMain::mnuStockCard_Click(const QString& stockCardType)
{
    if (refusedRight(userRights.isReports, nullptr))
        return;
    ctx_.flow.gStockCardType = stockCardType;
    OpenReportRange(nullptr, 8, false);
}

void frmMain::mnuOnHand_Click()
{
    if (refusedRight(userRights.isReports, nullptr))
        return;
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\StockCardReportSummary.rpt")),
                       {ctx_.hospital.gCompany, ctx_.hospital.gAddress1});
    shared::ShowReportViewer(ctx_, true, QStringLiteral("Stocks On Hand Report"), false, this);
}

void frmMain::PrintOnHandSupplies()
{
    // The stock type by name: by position "CS" would stand as the hospital's name.
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\StockCardReportSummary.rpt")),
                       {ctx_.hospital.gCompany, ctx_.hospital.gAddress1});
    ctx_.report.gCurrentReport->setParameter(QStringLiteral("StockType"), QStringLiteral("CS"));
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Stocks On Hand Report"), false, this);
}

void frmMain::mnuHemoPriceList_Click()
{
    if (refusedRight(userRights.isReports, nullptr))
        return;
    shared::LoadPriceList(ctx_);
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Hemodialysis Price List"), false, this);
}

void frmMain::mnuCF4_Click()
{
    components::ClaimEntry& entry = components::ClaimEntry::instance(ctx_);
    const QString& idNum = ctx_.patient.gSelectedIdNum;
    entry.IdNum = idNum;
    entry.StationID = ctx_.station.gDepartmentCode;
    entry.Title = QStringLiteral("PhilHealth CF4 Entries ") + QStringLiteral(" - ") + txtPatName->text() +
                  QStringLiteral(" ( ") + idNum + QStringLiteral(" )");
    entry.HospitalName = ctx_.hospital.gCompany;
    entry.HospitalAddress = ctx_.hospital.gAddress1;
    entry.ReportPath = QDir(ctx_.local.programFolder).filePath(QStringLiteral("Reports"));
    entry.EmployeeCode = ctx_.session.gActiveUser ? ctx_.session.gActiveUser->EmployeeCode() : QString();
    entry.ShowEntry();
}

void frmMain::mnuBuildPack_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    packages::OpenBuildPackage(ctx_, this);
}

void frmMain::mnuReportStatus_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    assessment::OpenAssessmentStatus(ctx_, this);
}

void frmMain::ShowAssessStatus()
{
    assessment::OpenAssessmentStatus(ctx_, this);
}

void frmMain::ShowWalkInUpdate()
{
    registration::frmWalkInUpdate window(ctx_, this);
    ui::runModal(ctx_, window);
}

void frmMain::mnuViewResults_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    const int row = patientList_ ? patientList_->ListView1->selectedRow() : -1;
    if (row < 0)
        return;
    ctx_.patient.gPatientType = patientList_->ListView1->itemText(row, 6);
    ctx_.patient.gSelectedHospNum = patientList_->ListView1->itemText(row, 0);
    ctx_.patient.gSelectedIdNum = patientList_->ListView1->itemText(row, 1);
    workbench::frmFinal::Open(ctx_, -1, false, this); // without waiting
}

void frmMain::mnuChange_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    charges::frmChargeSlipVerification window(ctx_, this);
    ui::runModal(ctx_, window);
}

void frmMain::mnuSetup_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    passedPasswordGate(frmDeletePassword::OPDsettings); // a right password opens the settings editor
}

void frmMain::mnuUserLogs_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    if (!passedPasswordGate(frmDeletePassword::NoForm)) {
        ctx_.messages->show(this, kAccessDeniedText, QString(), ui::Icon::Critical, ui::Buttons::Ok);
        return;
    }
    frmTrails w(ctx_, this);
    ui::runModal(ctx_, w);
}

void frmMain::mnuLock_Click()
{
    if (refusedRight(userRights.isMaintenance, nullptr))
        return;
    frmStandBy lock(ctx_, *this);
    ui::runModal(ctx_, lock);
}

void frmMain::mnuPrevious_Click()
{
    patients::frmPreviousPatient window(ctx_, this);
    // Without a window manager a maximise request is ignored: take the screen's size.
    if (QScreen* s = screen())
        window.setGeometry(s->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    ui::runModal(ctx_, window);
}

void frmMain::mnuAbout_Click()
{
    auto* about = new frmAbout(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setModal(false);
    about->show(); // without waiting
}

} // namespace shell
