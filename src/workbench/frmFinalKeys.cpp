// The workbench's ways out to the patient's other windows: the function keys
// F5 to F11, the request buttons, the refresh pair and the ward report links.

#include "workbench/frmFinal.h"

#include "assessment/frmAssessStatus.h"
#include "assessment/frmAssessmentEntry.h"
#include "components/diagnosis/CodeLookup.h"
#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "requests/frmPharmacyRequest.h"
#include "requests/frmRequestEntry.h"
#include "shared/PatientLookups.h"
#include "shared/ProcedureBuilders.h"
#include "shared/StartupReadings.h"
#include "shared/TextHelpers.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "workbench/ResultGrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

namespace workbench {

namespace {

const QString kMessage = QStringLiteral("Message");
const QString kInformation = QStringLiteral("Information");
const QString kNoRights = QStringLiteral("You don't have enough rights to perform this operation.");

// The report links: template, viewer title.
struct ReportLink {
    const char* path;
    const char* title;
};
constexpr ReportLink kReportLinks[6] = {
    {"\\Reports\\DietList.RPT", "Diet List"},
    {"\\Reports\\CensusByStation_ZEB.rpt", "Census Report by Station"},
    {"\\Reports\\NurseDischargeReport.rpt", "Discharged List"},
    {"\\Reports\\Nurse_Request.RPT", ""},
    {"\\Reports\\Posted Medicines.RPT", ""},
    {"\\Reports\\Posted Supplies.RPT", ""},
};

// The highlight colours of the links (red in the lowest byte).
constexpr int kLinkUnderPointer = 65535;
constexpr int kLinkOther = 12582912;

QColor colourNumber(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

// --- The key preview --------------------------------------------------------

bool frmFinal::keyFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 6; ++i)
            if (watched == lblReports[i]) {
                lblReports_MouseMove(i);
                break;
            }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key < Qt::Key_F5 || key > Qt::Key_F11)
        return false;
    ui::guarded(ctx_, this, QStringLiteral("open the window"), [this, key] { Form_KeyDown(key); });
    // Taken here once: the key does not travel on to the parents of the control.
    return true;
}

bool frmFinal::Form_KeyDown(int key)
{
    switch (key) {
    case Qt::Key_F5:
        // The load runs at the timer's tick, once this handler has returned.
        Timer1->start();
        return true;
    case Qt::Key_F6:
        Show_PHEntry();
        return true;
    case Qt::Key_F7:
        Show_CSREntry();
        return true;
    case Qt::Key_F8: {
        QDateTime admitted;
        bannerAdmissionDateTime(admitted);
        const QString date = admitted.isValid() ? admitted.toString(QStringLiteral("MM/dd/yyyy")) : QString();
        const QString time = admitted.isValid() ? admitted.toString(QStringLiteral("hh:mm:ss AP")) : QString();
        if (ctx_.workbench.openDischargeMenu)
            ctx_.workbench.openDischargeMenu(this, date, time);
        return true;
    }
    case Qt::Key_F9:
        if (ctx_.workbench.openDischargeOrder)
            ctx_.workbench.openDischargeOrder(this);
        return true;
    case Qt::Key_F10:
        components::CodeLookup::instance(ctx_).ValidateICDCode(this);
        return true;
    case Qt::Key_F11:
        ShowStatementOfAccount();
        return true;
    default:
        return false;
    }
}

// --- Patient facts the buttons read ------------------------------------------

bool frmFinal::bannerInPatient() const
{
    return shared::IsNumericText(txtId->text().trimmed());
}

// The banner's own admission (or visit) in the patient finder, read afresh:
// never the record the finder last validated for another patient. Answers
// the billing date and gives the admission date-time; both invalid when the
// record is not found.
QString frmFinal::bannerAdmissionDateTime(QDateTime& when)
{
    when = QDateTime();
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (!finder)
        throw db::Error(QStringLiteral("read the admission"), QString(),
                        QStringLiteral("the patient finder is not open"));
    const QString id = txtId->text().trimmed();
    if (bannerInPatient()) {
        components::FinderAdmission& a = finder->Admission();
        const bool held = a.IDNumber.trimmed() == id && a.InPatient;
        if (!(held ? a.Refresh() : finder->ValidateAdmission(id) && finder->Admission().InPatient))
            return QString();
        when = a.AdmissionDate;
        return a.BillingDate.isValid() ? a.BillingDate.toString(Qt::ISODate) : QString();
    }
    components::FinderOutPatient& op = finder->PatientClass().clsOutPatient;
    if (!op.OpenOutPatient(id, txtPno->text().trimmed()))
        return QString();
    when = op.AdmissionDate;
    return op.BillingDate.isValid() ? op.BillingDate.toString(Qt::ISODate) : QString();
}

bool frmFinal::closedInComponent()
{
    QDateTime admitted;
    return !bannerAdmissionDateTime(admitted).isEmpty();
}

// A clearance of PATIENT_DATA..tbpatient2 read fresh for the banner's
// admission; a missing row or a Null is not cleared.
bool frmFinal::clearance(const QString& sql, const QString& column)
{
    const db::Recordset rs = ctx_.db().firstRows(sql, 1, {txtId->text()});
    ChargeClearance = !rs.isEmpty() && !rs.isNull(column) && db::toBool(rs.value(column));
    return ChargeClearance;
}

// A right of the signed-in employee's row of HEMODIALYSIS..tbHemoUserSetting.
bool frmFinal::hasRight(const QString& column)
{
    static const QStringList known = {QStringLiteral("isPostCharge"), QStringLiteral("isMaintenance")};
    if (!known.contains(column))
        return false;
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("Select ") + column + QStringLiteral(" from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), 1,
        {shared::SignedInEmployeeCode(ctx_)});
    if (!rs.isEmpty() && !rs.isNull(column) && db::toBool(rs.value(column)))
        return true;
    ctx_.messages->information(this, kNoRights, kInformation);
    return false;
}

void frmFinal::showAccountClosed()
{
    ctx_.messages->show(this,
                        QStringLiteral("The patient's account has already been closed . ") +
                            QStringLiteral("If you have charges to make, notify the Billing staff") +
                            QStringLiteral(" immediateley for further instructions....."),
                        kMessage, ui::Icon::Warning, ui::Buttons::Ok);
}

void frmFinal::showCashBasis()
{
    ctx_.messages->show(this,
                        QStringLiteral("The patient's account has been placed under cash basis ") +
                            QStringLiteral("by the Billing Officer. ") +
                            QStringLiteral("Please refer to Billing Department for further instructions."),
                        kMessage, ui::Icon::Warning, ui::Buttons::Ok);
}

// --- The request buttons ----------------------------------------------------

void frmFinal::Show_PHEntry()
{
    requests::OpenPharmacyRequest(ctx_, txtPno->text().trimmed(), txtId->text().trimmed());
    Get_Requests();
}

void frmFinal::Show_CSREntry()
{
    requests::OpenSupplyRequest(ctx_, txtPno->text().trimmed(), txtId->text().trimmed());
    Get_Requests();
}

void frmFinal::cmdNextPatient_Click(int index)
{
    switch (index) {
    case 1:
    case 2: {
        const bool medicines = index == 1;
        if (HasBillingDate() || closedInComponent()) {
            showAccountClosed();
            return;
        }
        const bool cleared =
            medicines ? clearance(QStringLiteral("select Okeyph from patient_data..tbpatient2 where idnum = ?"),
                                  QStringLiteral("OkeyPH"))
                      : clearance(QStringLiteral("select Okeycs from patient_data..tbpatient2 where idnum = ?"),
                                  QStringLiteral("OkeyCS"));
        if (!cleared && bannerInPatient()) {
            showCashBasis();
            return;
        }
        if (medicines)
            Show_PHEntry();
        else
            Show_CSREntry();
        return;
    }
    case 3:
        if (closedInComponent()) {
            showAccountClosed();
            return;
        }
        if (ctx_.workbench.openDischargeOrder)
            ctx_.workbench.openDischargeOrder(this);
        return;
    case 4:
        ctx_.patient.gPostingHospNum = txtPno->text();
        ctx_.patient.gPostingIdNum = txtId->text();
        assessment::OpenAssessmentEntry(ctx_, this);
        return;
    case 5: {
        if (!hasRight(QStringLiteral("isPostCharge")))
            return;
        if (shared::IsPersonalAccount(ctx_, txtId->text())) {
            ctx_.messages->information(
                this, QStringLiteral("This patient is under personal account. Please update account if necessary."),
                kInformation);
            return;
        }
        bool cleared = false;
        if (bannerInPatient()) {
            cleared = clearance(QStringLiteral("select OkeyDI from patient_data..tbpatient2 where idnum = ?"),
                                QStringLiteral("OkeyDI"));
        } else {
            // A visit without a row is not cleared either.
            const db::Recordset rs = ctx_.db().firstRows(
                QStringLiteral("select BillingDate from patient_data..tbOutPatient where idnum = ?"), 1,
                {txtId->text()});
            cleared = !rs.isEmpty() && rs.isNull(QStringLiteral("BillingDate"));
            ChargeClearance = cleared;
        }
        if (!cleared) {
            showCashBasis();
            return;
        }
        Open_PostCharges();
        return;
    }
    case 6:
        if (!hasRight(QStringLiteral("isMaintenance")))
            return;
        assessment::OpenAssessmentStatus(ctx_, this);
        return;
    case 7:
    case 8: {
        const QString revenue = index == 7 ? QStringLiteral("PH") : QStringLiteral("CS");
        showPharmacyMenu(revenue);
        return;
    }
    default:
        return;
    }
}

// The pharmacy and supplies menu for the banner's patient: admission number,
// hospital number and revenue ("PH" or "CS"), in this order.
void frmFinal::showPharmacyMenu(const QString& revenue)
{
    requests::OpenPharmacyMenu(ctx_, revenue, txtId, txtPno);
}

void frmFinal::Open_PostCharges()
{
    ctx_.patient.gPostingHospNum = txtPno->text();
    ctx_.patient.gPostingIdNum = txtId->text();
    if (!ctx_.workbench.openPostCharges)
        return;
    if (!ctx_.workbench.openPostCharges(txtPatient->text(), ctx_.patient.gPostingHospNum, ctx_.patient.gPostingIdNum))
        return;
    // The charge entry stands alone: the workbench closes without asking.
    done(QDialog::Accepted);
}

void frmFinal::cmdView_Click(int index)
{
    if (index == 0)
        Get_Requests();
    else
        cmdExit_Click();
}

// --- The statement of account -----------------------------------------------

QVariantList frmFinal::StatementValues()
{
    const bool inPatient = bannerInPatient();
    const QString id = txtId->text();
    // The admission's or visit's own times, "hh:mmAM/PM" as the ledger gives them.
    auto timeOf = [](const QVariant& v) {
        const QDateTime at = v.isNull() ? QDateTime() : db::toDateTime(v);
        return at.isValid() ? at.toString(QStringLiteral("hh:mmAP")) : QString();
    };
    const db::Recordset rs = ctx_.db().firstRows(
        inPatient ? QStringLiteral("select AdmDate, DcrDate from Patient_data..tbpatient where idnum = ?")
                  : QStringLiteral("select AdmDate, DcrDate from Patient_data..tbOutPatient where idnum = ?"),
        1, {id});
    QString admitted;
    QString discharged;
    if (inPatient) {
        // The admission record's own dates.
        if (!rs.isEmpty()) {
            admitted = ResultValueText(rs.value(QStringLiteral("AdmDate")));
            discharged = ResultValueText(rs.value(QStringLiteral("DcrDate")));
        }
    } else {
        admitted = ctx_.workbench.gAdmissionDate;
        discharged = ctx_.workbench.gDischargeDate;
    }
    const QString admTime = rs.isEmpty() ? QString() : timeOf(rs.value(QStringLiteral("AdmDate")));
    const QString dcrTime = rs.isEmpty() ? QString() : timeOf(rs.value(QStringLiteral("DcrDate")));
    return {id,
            ctx_.hospital.gAddress1,
            txtPatient->text(),
            inPatient ? ctx_.workbench.gPatientAddress : QString(),
            PatientAccountNumber,
            ctx_.workbench.gPatientCompany,
            txtPno->text(),
            admitted,
            discharged,
            txtRoom->text(),
            QString(),
            admTime,
            dcrTime};
}

void frmFinal::ShowStatementOfAccount()
{
    const QVariantList values = StatementValues();
    shared::LoadBillingReport(
        ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\StatementOfAccountPatientsLedger.rpt")), values);
    shared::LoadBillingSubreport(ctx_, QStringLiteral("HospitalBill"), {txtId->text()});
    shared::LoadBillingSubreport(ctx_, QStringLiteral("MedicalFee"),
                                 {txtId->text(), ctx_.workbench.gHospitalBillSummarized});
    QGuiApplication::restoreOverrideCursor();
    shared::ShowReportViewer(ctx_, false, QStringLiteral("StatementOfAccountPatientsLedger"), false, this);
}

// --- The ward reports -------------------------------------------------------

void frmFinal::lblReports_Click(int index)
{
    if (index < 0 || index > 5)
        return;
    // The census and the discharge list are of the server's day now (a report run after midnight is of the new day).
    if (index == 1 || index == 2)
        shared::LoadServerDate(ctx_);
    const QDateTime server = ctx_.session.gServerDateTime;
    const QString department = ctx_.station.gDepartmentCode.trimmed();
    const QString title = ctx_.station.gDeptTitle.trimmed();
    const QString company = ctx_.hospital.gCompany.trimmed();
    const QString address = ctx_.hospital.gAddress1.trimmed();
    const QString path = shared::ReportPath(ctx_, QString::fromLatin1(kReportLinks[index].path));
    db::Connection& c = ctx_.db();
    switch (index) {
    case 0:
        c.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_DietList"), {});
        shared::LoadReport(ctx_, path, {company, address, title});
        break;
    case 1:
        c.callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_CensusByStation"),
                        {server.date(), department});
        shared::LoadReportsDbReport(ctx_, path, {server.toString(QStringLiteral("MM/dd/yyyy"))});
        break;
    case 2:
        c.callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_dischargeList"), {department, server.date()});
        shared::LoadReport(ctx_, path, {title, company, address});
        break;
    case 3:
        c.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_RequestStatus"),
                        {txtId->text().trimmed()});
        shared::LoadReport(ctx_, path, {});
        break;
    default:
        shared::LoadReport(ctx_, path, {txtId->text()});
        break;
    }
    shared::ShowReportViewer(ctx_, false, QString::fromLatin1(kReportLinks[index].title), false, this);
}

void frmFinal::lblReports_MouseMove(int index)
{
    for (int i = 0; i < 6; ++i) {
        QLabel* label = lblReports[i];
        const QColor colour = colourNumber(i == index ? kLinkUnderPointer : kLinkOther);
        label->setProperty("ForeColor", i == index ? kLinkUnderPointer : kLinkOther);
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour.name()));
        const QString caption = label->accessibleName().toHtmlEscaped();
        label->setText(QStringLiteral("<a href=\"#\" style=\"color: %1\">%2</a>").arg(colour.name(), caption));
    }
}

} // namespace workbench
