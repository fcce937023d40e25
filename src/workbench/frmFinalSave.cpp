// The workbench's Save button: the room check, the user validation, the
// request save and the laboratory request form, and the reset that follows.

#include "workbench/frmFinal.h"

#include "core/AppContext.h"
#include "db/Error.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/ExamRequestSave.h"
#include "workbench/frmRequest.h"

#include <QLineEdit>

namespace workbench {

namespace {

QString errorDescription(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::Error*>(&e))
        return d->driverText().isEmpty() ? d->userMessage() : d->driverText();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

void frmFinal::openRequestWindow(const QString& caption, const QString& department)
{
    frmRequest window(ctx_, *this, this);
    window.setWindowTitle(caption);
    window.txtDept->setText(department);
    window.setDepartment(department);
    ui::runModal(ctx_, window);
}

void frmFinal::Check_PatientRoom()
{
    PatientTransferred = false;
    if (const std::optional<QString> moved =
            PatientRoomMessage(ctx_.db(), txtId->text(), txtPno->text(), txtRoom->text())) {
        ctx_.messages->show(this, *moved, QString(), ui::Icon::None, ui::Buttons::Ok);
        PatientTransferred = true;
    }
}

void frmFinal::cmdSave_Click()
{
    if (orders.cell(1, colDept).isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("No data to be saved!"), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    Check_PatientRoom();
    {
        shared::frmUserValidation validation(ctx_, this);
        ui::runModal(ctx_, validation);
    }
    if (!ctx_.validated.gUserValidated)
        return;
    // The orders stay for another try whenever nothing was saved.
    if (!PatientTransferred && Save_Requests()) {
        ui::guarded(ctx_, this, QStringLiteral("load the requests"), [this] { Get_Requests(); });
        Form_Initialize();
    }
    shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                        QStringLiteral("Click Save Button On Requesting Entry;"));
    shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
}

bool frmFinal::Save_Requests()
{
    ExamSaveHeader saved;
    try {
        saved = SaveExamRequests(ctx_, txtPno->text(), txtId->text(), txtPatient->text(), OrderLines(orders));
    } catch (const std::exception& e) {
        ctx_.messages->show(this, QStringLiteral("Error While Saving Request  ") + errorDescription(e), QString(),
                            ui::Icon::None, ui::Buttons::Ok);
        return false;
    }
    try {
        LabFormBanner b;
        b.hospNum = txtPno->text();
        b.idNum = txtId->text();
        b.patient = txtPatient->text();
        b.age = txtAge->text();
        b.sex = txtSex->text();
        b.room = txtRoom->text();
        b.doctorName = txtDoctor1->text();
        b.accountNumber = PatientAccountNumber;
        b.doctorCode = ctx_.workbench.gAttendingDoctorCode;
        const std::optional<QVariantList> parameters = Save_LabRequestForm(ctx_, b, saved);
        if (!parameters)
            return true;
        shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\LabRequestForm.RPT")),
                           *parameters);
        shared::ShowReportViewer(ctx_, false, QStringLiteral("LABORATORY REQUEST FORM"), false, this);
    } catch (const std::exception& e) {
        ctx_.messages->show(this,
                            QStringLiteral("Requests saved; the laboratory request form could not be printed: ") +
                                errorDescription(e),
                            QString(), ui::Icon::None, ui::Buttons::Ok);
    }
    return true;
}

} // namespace workbench
