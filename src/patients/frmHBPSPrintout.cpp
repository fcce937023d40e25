// The discharge order's printout: its values, read when the window opens and
// again after a final send, and the printout itself (template hbps).

#include "patients/frmHBPS.h"

#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/reports/ReportFrame.h"
#include "shared/reports/frmReportviewer.h"
#include "workbench/frmFinal.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace patients {

namespace {

QString boxText(QLineEdit* box)
{
    return box ? box->text() : QString();
}

QString dayText(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString clockText(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("hh:mm AP")) : QString();
}

QString variantText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The printout values the admission gives, on both the opening's way and the
// in-patient way after a final send (all but the three dates of the notice).
void takeAdmission(DischargeReportValues& v, const components::FinderAdmission& a, const QDateTime& now)
{
    v.RoomNum = a.Room.text;
    v.Lastname = a.Patient.LastName;
    v.Firstname = a.Patient.FirstName;
    v.Middlename = a.Patient.MiddleName;
    v.Hospnum = a.HospitalNumber;
    v.Sex = a.Patient.Sex == u"M" ? QStringLiteral("male") : QStringLiteral("Female");
    v.Status = a.Patient.CivilStatus.Description;
    v.Age = variantText(a.Patient.Age);
    v.Idnum = a.IDNumber;
    v.AdmissionDate = dayText(a.AdmissionDate);
    v.AdmissionTime = clockText(a.AdmissionDate);
    v.DischargeDate = dayText(now);
    v.DischargeTime = clockText(now);
    v.Doctor1 = a.AttendingDoctor1.FirstName + QLatin1Char(' ') + a.AttendingDoctor1.LastName;
    v.Diagnosis = a.History.FinalDiagnosis;
}

db::Recordset searchDischargeOrder(core::AppContext& ctx, const QString& idNum)
{
    return ctx.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SearchNurseDischargeOrder"),
                                  {idNum});
}

} // namespace

void frmHBPS::loadReportDataAtOpening()
{
    const QString idNum = boxText(workbench::frmFinal::BannerId(ctx_));
    const QString hospNum = boxText(workbench::frmFinal::BannerHospNum(ctx_));
    const db::Recordset order = searchDischargeOrder(ctx_, idNum);
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (order.isEmpty() || !finder)
        return;
    const QDateTime now = ctx_.session.gServerDateTime;
    DischargeReportValues& v = ReportValues;
    if (finder->ValidateAdmission(idNum, QString())) {
        takeAdmission(v, finder->Admission(), now);
        const QDateTime noticed = db::toDateTime(order.value(QStringLiteral("noticedate")));
        v.NoticeDate = dayText(noticed);
        v.NoticeTime = clockText(noticed);
        v.Billupto = dayText(db::toDateTime(order.value(QStringLiteral("billupto"))));
    }
    components::FinderOutPatient& visit = finder->PatientClass().clsOutPatient;
    if (!visit.OpenOutPatient(idNum, hospNum))
        return;
    ctx_.patient.gRoomClassID = QStringLiteral("A");
    ctx_.workbench.gAdmissionDate = dayText(visit.AdmissionDate);
    ctx_.workbench.gDischargeDate = visit.dischargeDate.isValid() ? dayText(visit.dischargeDate) : QString();
    ctx_.workbench.gRoomID = QStringLiteral("OPD");
    components::FinderPatient& patient = visit.Patient;
    if (!patient.LoadPatient(hospNum))
        return;
    v.Lastname = patient.LastName.trimmed();
    v.Firstname = patient.FirstName.trimmed();
    v.Middlename = patient.MiddleName.trimmed();
    v.Sex = patient.Sex;
    v.Status = patient.CivilStatus.Description;
    v.Age = variantText(patient.Age);
}

void frmHBPS::LoadDischargeReportData()
{
    const QString idNum = boxText(workbench::frmFinal::BannerId(ctx_));
    const QString hospNum = boxText(workbench::frmFinal::BannerHospNum(ctx_));
    searchDischargeOrder(ctx_, idNum);
    components::FinderDialog* finder = ctx_.gFinderDialog;
    DischargeReportValues& v = ReportValues;
    const QDateTime now = ctx_.session.gServerDateTime;
    // A closed admission search reads as "Out Patient" not selected; the
    // printout does not open the search.
    const bool outPatient = ctx_.workbench.patientSearchOption && ctx_.workbench.patientSearchOption(1);
    if (outPatient) {
        ctx_.patient.gRoomClassID = QStringLiteral("A");
        ctx_.workbench.gRoomID = QStringLiteral("OPD");
        const db::Recordset row = ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"),
                                                          QStringLiteral("spkidney_GetOPD_Patient"), {hospNum});
        if (!row.isEmpty()) {
            v.Lastname = row.text(QStringLiteral("LastName"));
            v.Firstname = row.text(QStringLiteral("FirstName"));
            v.Middlename = row.text(QStringLiteral("MiddleName"));
            const QDateTime admitted = db::toDateTime(row.value(QStringLiteral("admission date")));
            v.AdmissionDate = dayText(admitted);
            v.AdmissionTime = clockText(admitted);
        }
        ctx_.workbench.gRequestRemarks = txtRemarks->toPlainText();
        if (finder && finder->PatientClass().clsOutPatient.Patient.LoadPatient(hospNum)) {
            const components::FinderPatient& patient = finder->PatientClass().clsOutPatient.Patient;
            v.Sex = patient.Sex;
            v.Age = variantText(patient.Age);
            v.Status = boxText(workbench::frmFinal::BannerStatus(ctx_));
            v.Idnum = idNum;
            v.Billupto = dtpBill->text();
            v.NoticeDate = dtpOrder->text();
            v.NoticeTime = dtpOrderTime->text();
        }
        v.DischargeDate = dayText(now);
        v.DischargeTime = clockText(now);
        v.Doctor1 = txtMedicalFees->toPlainText();
        v.Diagnosis = txtMedDiagnosis->toPlainText();
        v.Operation = txtOperation->toPlainText();
        return;
    }
    if (!finder || !finder->ValidateAdmission(idNum, QString()))
        return;
    const components::FinderAdmission& a = finder->Admission();
    takeAdmission(v, a, now);
    v.Billupto = dtpBill->text();
    v.NoticeDate = dtpOrder->text();
    v.NoticeTime = dtpOrderTime->text();
    v.Operation = a.History.Procedures;
}

void frmHBPS::PrintDischargeOrder()
{
    shared::reports::Report& report =
        shared::OpenReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\hbps.rpt")));
    for (shared::reports::ReportTable& table : report.Tables)
        shared::SetReportTableLogon(ctx_, table, QStringLiteral("Station"));
    const DischargeReportValues& v = ReportValues;
    const std::pair<const char*, QString> values[] = {
        {"RoomNum", v.RoomNum},
        {"Lastname", v.Lastname},
        {"Firstname", v.Firstname},
        {"Middlename", v.Middlename},
        {"Hospnum", v.Hospnum},
        {"Sex", v.Sex},
        {"Status", v.Status},
        {"Age", v.Age},
        {"Idnum", v.Idnum},
        {"Billupto", v.Billupto},
        {"AdmissionDate", v.AdmissionDate},
        {"AdmissionTime", v.AdmissionTime},
        {"NoticeDate", v.NoticeDate},
        {"NoticeTime", v.NoticeTime},
        {"DischargeDate", v.DischargeDate},
        {"DischargeTime", v.DischargeTime},
        {"Doctor1", v.Doctor1},
        {"Diagnosis", v.Diagnosis},
        {"Operation", v.Operation},
        {"Remarks", QString()},
        {"HospAdd", QString()},
        {"Nurse", shared::ReportEmployeeCode(ctx_)},
    };
    // Matched by name without regard to case; a field of another name is left alone.
    for (const auto& [name, value] : values)
        report.setParameter(QString::fromLatin1(name), value);
    auto* viewer = new shared::frmReport(ctx_);
    viewer->setWindowTitle(QStringLiteral("PATIENT'S LEDGER"));
    viewer->crvReport->setReportSource(report);
    viewer->crvReport->DisplayGroupTree = false;
    viewer->crvReport->ViewReport();
    viewer->show();
    // The viewer holds the rendered report; the window lets go of it.
    ctx_.report.gCurrentReport.reset();
}

} // namespace patients
