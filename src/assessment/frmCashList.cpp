#include "assessment/frmCashList.h"

#include "assessment/frmCash.h"
#include "assessment/frmCashWalkIn.h"
#include "assessment/frmCashWalkInPatient.h"
#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace assessment {

namespace {

const QStringList kHeadings = {QString(), QStringLiteral("HOSP. #"), QStringLiteral("ADM. # "),
                               QStringLiteral("PATIENT NAME                  "), QStringLiteral("ADM. DATE ")};
constexpr int kWidths[] = {1, 1200, 1200, 4000, 1500};
const QString kNoRecords = QStringLiteral("No Records Found!");

QString dateText(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// The civil-status word of a cash patient's code; no value outside "0" to "5".
std::optional<QString> civilStatusWord(const QString& code)
{
    static const QStringList words = {QStringLiteral("CHILD"), QStringLiteral("SINGLE"),    QStringLiteral("MARRIED"),
                                      QStringLiteral("WIDOW"), QStringLiteral("SEPARATED"), QStringLiteral("DIVORCED")};
    const QString c = code.trimmed();
    if (c.size() != 1 || c[0] < u'0' || c[0] > u'5')
        return std::nullopt;
    return words.at(c[0].unicode() - u'0');
}

} // namespace

frmCashList::frmCashList(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmCashList"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    txtCash = new QLineEdit(this);
    txtCash->setObjectName(QStringLiteral("txtCash"));
    components::KeyPressFilter::install(txtCash, [](int key) { return components::KeyFilter().AllUppers(key); });

    auto* type = new QGroupBox(QStringLiteral("Patient Type"), this);
    QFont tf(QStringLiteral("Arial"));
    tf.setPointSizeF(9.75);
    tf.setBold(true);
    type->setFont(tf);
    type->setStyleSheet(QStringLiteral("QGroupBox { color: palette(highlight); }"));
    auto* typeLayout = new QHBoxLayout(type);
    const char* captions[] = {"In Patient", "Out Patient", "Cash Patient"};
    for (int i = 0; i < 3; ++i) {
        optType[i] = new QRadioButton(QString::fromLatin1(captions[i]), type);
        typeLayout->addWidget(optType[i]);
    }
    optType[0]->setChecked(true);
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdRegister = new QPushButton(QStringLiteral("&Register"), this);

    MSHFlexCash = new QTableWidget(this);
    MSHFlexCash->setObjectName(QStringLiteral("MSHFlexCash"));
    MSHFlexCash->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexCash->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexCash->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexCash->verticalHeader()->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(type, 1);
    row->addWidget(cmdSearch);
    row->addWidget(cmdRegister);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtCash);
    layout->addLayout(row);
    layout->addWidget(MSHFlexCash, 1);

    connect(txtCash, &QLineEdit::returnPressed, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("search the cash patients"), [this] { cmdSearch_Click(); });
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("search the cash patients"), [this] { cmdSearch_Click(); });
    });
    connect(cmdRegister, &QPushButton::clicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("register the cash patient"), [this] { cmdRegister_Click(); });
    });
    connect(MSHFlexCash, &QTableWidget::cellDoubleClicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("open the cash patient"), [this] { MSHFlexCash_DblClick(); });
    });

    setUpGrid();
    ui::fitToScreen(*this, QSize(ui::twipsToPixels(8115), ui::twipsToPixels(6375)));
}

void frmCashList::setUpGrid()
{
    MSHFlexCash->setEnabled(true);
    ui::setEmptyLayout(MSHFlexCash, kHeadings, 5);
    for (int c = 0; c < 5; ++c)
        MSHFlexCash->setColumnWidth(c, ui::twipsToPixels(kWidths[c]));
}

void frmCashList::cmdSearch_Click()
{
    const QString kind = optType[2]->isChecked()   ? QStringLiteral("3")
                         : optType[1]->isChecked() ? QStringLiteral("2")
                                                   : QStringLiteral("1");
    setUpGrid();
    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("CLINICAL_AREA"), QStringLiteral("sp_Get_PTCashPatient"), {txtCash->text().trimmed(), kind});
    ui::bindRecordset(MSHFlexCash, rs, 1);
    for (int c = 0; c < 5; ++c)
        MSHFlexCash->setColumnWidth(c, ui::twipsToPixels(kWidths[c]));
    if (MSHFlexCash->rowCount() == 0) {
        MSHFlexCash->setRowCount(1);
        MSHFlexCash->setEnabled(false);
    }
}

void frmCashList::cmdRegister_Click()
{
    frmCashWalkInPatient registration(ctx_, this);
    if (ui::runModal(ctx_, registration) == QDialog::Accepted)
        OpenCashPicker(ctx_, this, nullptr);
}

void frmCashList::chooseDoctor(frmCash& form)
{
    if (!ctx_.gCodeDialog || !ctx_.gCodeDialog->SearchListing(QStringLiteral("295"), 1))
        return;
    const auto& d = ctx_.gCodeDialog->DoctorRecord();
    form.txtHospital[2]->setText(frmCash::DoctorName(d.LastName, d.FirstName, d.MiddleName));
    auto& session = components::SessionContext::instance(ctx_);
    session.strDoc(d.ResultCode);
    // The doctor shown is the doctor saved.
    session.strDoctorID(d.ResultCode);
}

void frmCashList::MSHFlexCash_DblClick()
{
    if (!MSHFlexCash->isEnabled())
        return;
    const int row = std::max(MSHFlexCash->currentRow(), 0);
    auto& session = components::SessionContext::instance(ctx_);
    auto& patient = ctx_.patient;
    patient.gSelectedHospNum = ui::cellText(MSHFlexCash, row, 1);
    patient.gSelectedIdNum = ui::cellText(MSHFlexCash, row, 2);
    // Every pick fills a form of its own, so no box of another patient is shown or saved.
    frmCash form(ctx_, parentWidget());

    if (!optType[2]->isChecked()) {
        components::FinderDialog* finder = ctx_.gFinderDialog;
        if (!finder)
            throw std::runtime_error("the patient finder is not connected");
        if (finder->ValidatePatient(patient.gSelectedHospNum.trimmed())) {
            const components::FinderPatient& m = finder->PatientMaster();
            session.strName(m.LastName.trimmed() + QStringLiteral(" ,") + m.FirstName.trimmed() + QStringLiteral(" ") +
                            m.MiddleName.trimmed());
            patient.gAccountNum = m.Account.AccountNumber;
            session.strAccountName(patient.gAccountNum.trimmed() == patient.gSelectedHospNum.trimmed()
                                       ? QStringLiteral("PERSONAL")
                                       : m.Account.Company);
            session.strPaddress(m.Address.CompleteAddress);
            form.txtName[0]->setText(m.LastName.trimmed());
            form.txtName[1]->setText(m.FirstName.trimmed());
            form.txtName[2]->setText(m.MiddleName.trimmed());
            form.txtHospital[4]->setText(session.strORRef());
        }
        if (optType[0]->isChecked()) {
            if (!finder->ValidateAdmission(patient.gSelectedIdNum)) {
                ctx_.messages->show(this, kNoRecords, QString(), ui::Icon::None, ui::Buttons::Ok);
                return;
            }
            const components::FinderAdmission& a = finder->Admission();
            patient.gPatientType = QStringLiteral("I");
            patient.gRoomClassID = a.Room.RoomClassID;
            ctx_.workbench.gRoomID = a.Room.RoomID;
            form.txtHospital[3]->setText(a.Room.RoomID);
            ctx_.workbench.gAdmissionDate = dateText(a.AdmissionDate);
            ctx_.workbench.gDischargeDate = dateText(a.dischargeDate);
            form.txtInfo[1]->setText(a.Age.toString());
            form.txtHospital[0]->setText(a.HospitalNumber);
            form.txtHospital[1]->setText(a.IDNumber);
            form.ShowSex(a.Patient.Sex);
            form.txtInfo[0]->setText(a.Patient.CivilStatus.Description);
        } else {
            components::FinderOutPatient& v = finder->PatientClass().clsOutPatient;
            if (!v.OpenOutPatient(patient.gSelectedIdNum, patient.gSelectedHospNum)) {
                ctx_.messages->show(this, kNoRecords, QString(), ui::Icon::None, ui::Buttons::Ok);
                return;
            }
            patient.gPatientType = QStringLiteral("O");
            patient.gRoomClassID = QStringLiteral("A");
            ctx_.workbench.gAdmissionDate = dateText(v.AdmissionDate);
            ctx_.workbench.gDischargeDate = dateText(v.dischargeDate);
            ctx_.workbench.gRoomID = QStringLiteral("OPD");
            form.txtHospital[3]->setText(QStringLiteral("OPD"));
            form.txtInfo[1]->setText(v.Patient.Age.toString());
            form.txtHospital[0]->setText(v.HospitalNumber);
            form.txtHospital[1]->setText(v.IDNumber);
            form.ShowSex(v.Patient.Sex);
            form.txtInfo[0]->setText(v.Patient.CivilStatus.Description);
        }
        chooseDoctor(form);
        form.LoadExams(session.strORRef());
    } else {
        form.requiresAdmission = false; // a walk-in cash patient has no admission
        const db::Recordset rs = ctx_.db().callProcedure(
            QStringLiteral("CLINICAL_AREA"), QStringLiteral("sp_GetPTCashInfo"), {patient.gSelectedHospNum.trimmed()});
        if (!rs.isEmpty()) {
            patient.gPatientType = QStringLiteral("O");
            form.txtName[0]->setText(rs.text(QStringLiteral("LastName")).trimmed());
            form.txtName[1]->setText(rs.text(QStringLiteral("FirstName")).trimmed());
            form.txtName[2]->setText(rs.text(QStringLiteral("MiddleName")).trimmed());
            form.txtHospital[4]->setText(session.strORRef());
            form.txtHospital[3]->setText(QStringLiteral("OPD"));
            form.txtInfo[1]->setText(rs.text(QStringLiteral("Age")));
            form.txtHospital[0]->setText(patient.gSelectedHospNum);
            form.txtHospital[1]->setText(patient.gSelectedIdNum);
            form.ShowSex(rs.text(QStringLiteral("Sex")).trimmed());
            if (const auto word = civilStatusWord(rs.text(QStringLiteral("CivilStatusid"))))
                form.txtInfo[0]->setText(*word);
        }
        form.LoadExams(session.strORRef());
        chooseDoctor(form);
    }
    close();
    ui::runModal(ctx_, form);
}

void CloseCashList()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* list = qobject_cast<frmCashList*>(w); list && list->isVisible())
            list->close();
}

} // namespace assessment
