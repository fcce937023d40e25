#include "requests/frmPharmacyRequest.h"

#include "requests/frmRequestEntry.h"
#include "requests/frmReturn.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/PatientLookups.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kMessage = QStringLiteral("Message");
constexpr int kTwipsPerPixel = 15;

bool isTrue(const QVariant& v)
{
    return !v.isNull() && (v.toInt() != 0 || v.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
}

QString text(const QLineEdit* box)
{
    return box ? box->text() : QString();
}

QString employeeCode(core::AppContext& ctx)
{
    return ctx.session.gActiveUser ? ctx.session.gActiveUser->EmployeeCode() : ctx.session.gLoginEmployeeCode;
}

// The title band and the three buttons of either menu.
void buildMenu(QDialog& menu, QLabel*& title, std::array<QPushButton*, 3>& buttons, const QString& caption)
{
    menu.setFont(QFont(QStringLiteral("Arial"), 9));
    title = new QLabel(caption, &menu);
    QFont band(QStringLiteral("Arial"), 11);
    band.setBold(true);
    title->setFont(band);
    title->setAlignment(Qt::AlignCenter);
    title->setAutoFillBackground(true);
    title->setStyleSheet(QStringLiteral("QLabel { background-color: #000080; color: white; padding: 6px; }"));
    auto* layout = new QVBoxLayout(&menu);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    const QString captions[3] = {QStringLiteral("Request Entry"), QStringLiteral("Post Returned Medicines"),
                                 QStringLiteral("Close")};
    for (int i = 0; i < 3; ++i) {
        buttons[size_t(i)] = new QPushButton(captions[i], &menu);
        buttons[size_t(i)]->setFixedSize(2475 / kTwipsPerPixel, 435 / kTwipsPerPixel);
        buttons[size_t(i)]->setAutoDefault(false);
        layout->addWidget(buttons[size_t(i)], 0, Qt::AlignHCenter);
    }
    buttons[0]->setEnabled(false);
    buttons[1]->setEnabled(false);
}

// Request Entry's checks after the right, shared by both menus; True opens the
// entry. The patient type, room class and closed account come from the patient
// list's selected row, the rest from the banner.
bool requestChecks(core::AppContext& ctx, QWidget* parent, bool supplies, const QString& bannerId, bool& cleared,
                   const std::function<QString(const QString&)>& roomClass, const std::function<void()>& afterStep4)
{
    const auto row = [&ctx](int subItem) {
        return ctx.workbench.selectedPatientItem ? ctx.workbench.selectedPatientItem(subItem) : std::nullopt;
    };
    const std::optional<QString> type = row(6);
    if (!type) {
        ctx.messages->information(parent, QStringLiteral("Select a patient."), kMessage);
        return false;
    }
    if (*type == QStringLiteral("I")) {
        ctx.patient.gPatientType = QStringLiteral("I");
        ctx.patient.gRoomClassID = roomClass(bannerId);
    } else {
        ctx.patient.gRoomClassID = QStringLiteral("A");
        ctx.patient.gPatientType = QStringLiteral("O");
    }
    if (!row(5).value_or(QString()).isEmpty()) {
        ctx.messages->show(parent,
                           QStringLiteral("The patient's account has already been closed . "
                                          "If you have charges to make, notify the Billing staff"
                                          " immediately for further instructions."),
                           kMessage, ui::Icon::Warning, ui::Buttons::Ok);
        return false;
    }
    const QString column = supplies ? QStringLiteral("Okeycs") : QStringLiteral("Okeyph");
    const db::Recordset rs = shared::UserConnection(ctx).firstRows(
        QStringLiteral("select %1 from patient_data..tbpatient2 where idnum = ?").arg(column), 1, {bannerId});
    cleared = !rs.isEmpty() && isTrue(rs.value(column));
    if (afterStep4)
        afterStep4();
    if (ctx.unit.gIsAllowPostChargePersonalAccount) {
        if (ctx.patient.gPatientType == QStringLiteral("O") &&
            shared::IsPersonalAccount(ctx, ctx.patient.gPostingIdNum)) {
            ctx.messages->information(
                parent, QStringLiteral("This patient is under personal account. Please update account if necessary."),
                QStringLiteral("Information"));
            return false;
        }
    } else if (!cleared && shared::IsNumericText(bannerId)) {
        ctx.messages->show(parent,
                           QStringLiteral("The patient's account has been placed under cash basis "
                                          "by the Billing Officer. "
                                          "Please refer to Billing Department for further instructions."),
                           kMessage, ui::Icon::Warning, ui::Buttons::Ok);
        return false;
    }
    return true;
}

QString admissionRoomClass(core::AppContext& ctx, const QString& id)
{
    const db::Recordset rs = shared::UserConnection(ctx).firstRows(
        QStringLiteral("Select B.RoomClassID from Patient_data..tbPatient A left outer join "
                       " build_file..tbcoroom B on A.Roomid = B.roomid left outer join "
                       " Build_File..tbCoRoomClass C on B.roomclassid = c.roomclassid  where A.Idnum = ?"),
        1, {id});
    if (rs.isEmpty())
        return QStringLiteral("A");
    return rs.isNull(QStringLiteral("RoomClassID")) ? QString() : rs.value(QStringLiteral("RoomClassID")).toString();
}

void refuseRight(core::AppContext& ctx, QWidget* parent, const QString& text)
{
    ctx.messages->information(parent, text, kNotification);
}

} // namespace

frmPharmacyRequest& frmPharmacyRequest::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmPharmacyRequest)
        ctx.gFrmPharmacyRequest = std::make_shared<frmPharmacyRequest>(ctx);
    return static_cast<frmPharmacyRequest&>(*ctx.gFrmPharmacyRequest);
}

frmPharmacyRequest::frmPharmacyRequest(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    buildMenu(*this, lblPharmacy, cmdRequest, QStringLiteral("Pharmacy Menu"));
    setFixedSize(2760 / kTwipsPerPixel, 2190 / kTwipsPerPixel);
    for (int i = 0; i < 3; ++i)
        ui::connectGuarded(ctx_, cmdRequest[size_t(i)], &QPushButton::clicked, this,
                           QStringLiteral("open the pharmacy menu's window"), [this, i] { cmdRequest_Click(i); });
}

void frmPharmacyRequest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("load the pharmacy menu"), [this] { Form_Load(); });
}

void frmPharmacyRequest::Form_Load()
{
    LoadMenuRights(employeeCode(ctx_));
    const bool pharmacy = SetRevenue == QStringLiteral("PH");
    lblPharmacy->setText(pharmacy ? QStringLiteral("Pharmacy Menu") : QStringLiteral("Supplies Menu"));
    cmdRequest[1]->setText(pharmacy ? QStringLiteral("Post Returned Medicines")
                                    : QStringLiteral("Post Returned Supplies"));
}

void frmPharmacyRequest::LoadMenuRights(const QString& employee)
{
    postReturned_ = medicines_ = supplies_ = false;
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(
        QStringLiteral("Select isAllowReturnPostMedicineSupplies, isPHRequest, isCSRReqeust from "
                       "HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"),
        1, {employee});
    if (!rs.isEmpty()) {
        postReturned_ = isTrue(rs.value(QStringLiteral("isAllowReturnPostMedicineSupplies")));
        medicines_ = isTrue(rs.value(QStringLiteral("isPHRequest")));
        supplies_ = isTrue(rs.value(QStringLiteral("isCSRReqeust")));
    }
    cmdRequest[1]->setEnabled(postReturned_);
    cmdRequest[0]->setEnabled(SetRevenue == QStringLiteral("PH") ? medicines_ : supplies_);
}

QString frmPharmacyRequest::GetAdmissionRoomClass(const QString& id)
{
    return admissionRoomClass(ctx_, id);
}

void frmPharmacyRequest::cmdRequest_Click(int index)
{
    ctx_.patient.gPostingHospNum = text(txtPno);
    ctx_.patient.gPostingIdNum = text(txtId);
    switch (index) {
    case 0:
        RequestEntry();
        break;
    case 1:
        PostReturned();
        break;
    default:
        QDialog::done(QDialog::Rejected);
    }
}

void frmPharmacyRequest::RequestEntry()
{
    const bool medicines = ctx_.workbench.gRequestType == QStringLiteral("PH");
    if (!(medicines ? medicines_ : supplies_)) {
        refuseRight(ctx_, this,
                    medicines ? QStringLiteral("Sorry, you don't have access right to Request Medicines..")
                              : QStringLiteral("Sorry, you don't have access right to Request Supplies.."));
        return;
    }
    const QString bannerId = text(txtId);
    if (!requestChecks(
            ctx_, this, !medicines, bannerId, cleared_, [this](const QString& id) { return GetAdmissionRoomClass(id); },
            nullptr))
        return;
    if (medicines)
        OpenPharmacyRequest(ctx_, ctx_.patient.gPostingHospNum.trimmed(), ctx_.patient.gPostingIdNum.trimmed());
    else
        OpenSupplyRequest(ctx_, ctx_.patient.gPostingHospNum.trimmed(), ctx_.patient.gPostingIdNum.trimmed());
}

void frmPharmacyRequest::PostReturned()
{
    if (!postReturned_) {
        refuseRight(ctx_, this, QStringLiteral("Sorry, you don't have access right for Post Charges."));
        return;
    }
    IdNum = text(txtId);
    frmReturn& returns = frmReturn::instance(ctx_);
    returns.setIsCSRMode(SetRevenue != QStringLiteral("PH"));
    returns.PatientID = IdNum;
    returns.ReturnOrAdjustment = 1;
    ui::runModal(ctx_, returns);
}

// ---------------------------------------------------------------------------

frmCSRRequest& frmCSRRequest::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmCSRRequest)
        ctx.gFrmCSRRequest = std::make_shared<frmCSRRequest>(ctx);
    return static_cast<frmCSRRequest&>(*ctx.gFrmCSRRequest);
}

frmCSRRequest::frmCSRRequest(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    buildMenu(*this, lblPharmacy, cmdRequest, QStringLiteral("CSR Menu"));
    setFixedSize(2760 / kTwipsPerPixel, 2160 / kTwipsPerPixel);
    for (int i = 0; i < 3; ++i)
        ui::connectGuarded(ctx_, cmdRequest[size_t(i)], &QPushButton::clicked, this,
                           QStringLiteral("open the supplies menu's window"), [this, i] { cmdRequest_Click(i); });
}

void frmCSRRequest::cmdRequest_Click(int index)
{
    if (index == 2) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    if (index != 0)
        return; // Post Returned Medicines does nothing here
    if (!supplies_) {
        refuseRight(ctx_, this, QStringLiteral("Sorry, you don't have access right to Request Supplies.."));
        return;
    }
    const QString bannerId = text(txtId);
    // The posting pair is taken from the banner only after the clearance is read.
    if (!requestChecks(
            ctx_, this, true, bannerId, cleared_, [this](const QString& id) { return admissionRoomClass(ctx_, id); },
            [this] {
                ctx_.patient.gPostingHospNum = text(txtPno);
                ctx_.patient.gPostingIdNum = text(txtId);
            }))
        return;
    OpenSupplyRequest(ctx_, ctx_.patient.gPostingHospNum.trimmed(), ctx_.patient.gPostingIdNum.trimmed());
}

void OpenPharmacyMenu(core::AppContext& ctx, const QString& kind, QLineEdit* bannerId, QLineEdit* bannerHospNum)
{
    ctx.workbench.gRequestType = kind;
    frmPharmacyRequest& menu = frmPharmacyRequest::instance(ctx);
    menu.txtId = bannerId;
    menu.txtPno = bannerHospNum;
    menu.IdNum = text(bannerId);
    menu.HospNum = text(bannerHospNum);
    menu.SetRevenue = kind;
    ui::runModal(ctx, menu);
}

} // namespace requests
