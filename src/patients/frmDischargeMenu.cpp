#include "patients/frmDischargeMenu.h"

#include "components/audit/DepartmentAudit.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "patients/DischargeText.h"
#include "shared/DateHelpers.h"
#include "shared/StartupReadings.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <utility>

namespace patients {

namespace {

const char* const kModes[6] = {"Wheel Chair", "Strecher", "With Doctor's Permission",
                               "Ambulatory",  "In Arms",  "Release Against Advice of Doctor"};

bool isDeath(const QString& name)
{
    return name == u"Died" || name == u"Expired";
}

// The admission (in-patient) or visit (out-patient) date of an admission number.
QDateTime admissionDateOf(core::AppContext& ctx, const QString& idNum)
{
    for (const char* sql : {"SELECT AdmDate FROM PATIENT_DATA..tbOutPatient WHERE Idnum = ?",
                            "SELECT AdmDate FROM PATIENT_DATA..tbPatient WHERE Idnum = ?"}) {
        const db::Recordset rs = ctx.db().query(QString::fromLatin1(sql), {idNum});
        if (!rs.isEmpty() && !rs.isNull(QStringLiteral("AdmDate")))
            return rs.value(QStringLiteral("AdmDate")).toDateTime();
    }
    return {};
}

} // namespace

QString DischargeDateTimeText(const QDate& date, const QTime& time)
{
    return date.toString(QStringLiteral("M/d/yyyy")).trimmed() + u' ' + time.toString(QStringLiteral("hh:mm:ss AP"));
}

frmDischargeMenu::frmDischargeMenu(core::AppContext& ctx, const shared::MainWindowControls& main,
                                   const QString& listAdmissionDate, QWidget* parent)
    : QDialog(parent), ctx_(ctx), main_(main), listAdmissionDate_(listAdmissionDate)
{
    setObjectName(QStringLiteral("frmDischargeMenu"));
    setWindowTitle(QStringLiteral("Discharge Menu (Hemodialysis)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    txtAdmDate = new QLineEdit(this);
    txtADMTime = new QLineEdit(this);
    for (QLineEdit* b : {txtAdmDate, txtADMTime})
        b->setReadOnly(true);
    dtpDCR0 = new QDateEdit(this);
    dtpDCR0->setCalendarPopup(true);
    dtpDCR0->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpDCR1 = new QTimeEdit(this);
    dtpDCR1->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    top->addWidget(new QLabel(QStringLiteral("Admission Date"), this), 0, 0);
    top->addWidget(txtAdmDate, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Admission Time"), this), 0, 2);
    top->addWidget(txtADMTime, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("Discharge Date"), this), 1, 0);
    top->addWidget(dtpDCR0, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("Discharge Time"), this), 1, 2);
    top->addWidget(dtpDCR1, 1, 3);

    cmbResult = new QComboBox(this);
    cmbResultID = new QComboBox(this);
    cmbDisposition = new QComboBox(this);
    cmbDispositionID = new QComboBox(this);
    for (QComboBox* c : {cmbResultID, cmbDispositionID})
        c->setMaximumWidth(60);
    top->addWidget(new QLabel(QStringLiteral("Result"), this), 2, 0);
    top->addWidget(cmbResult, 2, 1, 1, 2);
    top->addWidget(cmbResultID, 2, 3);
    top->addWidget(new QLabel(QStringLiteral("Disposition"), this), 3, 0);
    top->addWidget(cmbDisposition, 3, 1, 1, 2);
    top->addWidget(cmbDispositionID, 3, 3);
    txtTransferID = new QLineEdit(this);
    txtTransferID->setReadOnly(true);
    top->addWidget(new QLabel(QStringLiteral("Transfer To"), this), 4, 0);
    top->addWidget(txtTransferID, 4, 1, 1, 3);
    layout->addLayout(top);

    auto* how = new QGroupBox(QStringLiteral("How Patient is Discharged?"), this);
    auto* howGrid = new QGridLayout(how);
    for (int i = 0; i < 6; ++i) {
        OptMDischarge[i] = new QRadioButton(QString::fromLatin1(kModes[i]), how);
        OptMDischarge[i]->setObjectName(QStringLiteral("OptMDischarge%1").arg(i));
        howGrid->addWidget(OptMDischarge[i], i / 3, i % 3);
    }
    layout->addWidget(how);

    auto* remarks = new QGroupBox(QStringLiteral("Remarks / Reason of Transfer ( if Transferred )"), this);
    auto* remarksRow = new QVBoxLayout(remarks);
    txtRemarks = new QLineEdit(remarks);
    remarksRow->addWidget(txtRemarks);
    layout->addWidget(remarks);

    fraExpired = new QGroupBox(QStringLiteral("Expired Details"), this);
    auto* expired = new QHBoxLayout(fraExpired);
    dtpDOD = new QDateEdit(fraExpired);
    dtpDOD->setCalendarPopup(true);
    dtpDOD->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpTOD = new QTimeEdit(fraExpired);
    dtpTOD->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    expired->addWidget(new QLabel(QStringLiteral("Date of Death"), fraExpired));
    expired->addWidget(dtpDOD);
    expired->addWidget(new QLabel(QStringLiteral("Time Of Death"), fraExpired));
    expired->addWidget(dtpTOD);
    layout->addWidget(fraExpired);
    fraExpired->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOptions[0] = new QPushButton(QStringLiteral("&Save"), this);
    cmdOptions[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    for (int i = 0; i < 2; ++i) {
        cmdOptions[i]->setAutoDefault(false);
        buttons->addWidget(cmdOptions[i]);
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    layout->addLayout(buttons);

    const std::pair<QWidget*, const char*> names[] = {
        {dtpDCR0, "dtpDCR0"},       {dtpDCR1, "dtpDCR1"}, {cmbResult, "cmbResult"}, {cmbDisposition, "cmbDisposition"},
        {txtRemarks, "txtRemarks"}, {dtpDOD, "dtpDOD"},   {dtpTOD, "dtpTOD"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QString::fromLatin1(name));

    // The name lists drive their ID lists; choosing a name shows or hides the death details.
    connect(cmbResult, &QComboBox::currentIndexChanged, this, [this](int i) {
        cmbResultID->setCurrentIndex(i);
        updateExpired();
    });
    connect(cmbDisposition, &QComboBox::currentIndexChanged, this, [this](int i) {
        cmbDispositionID->setCurrentIndex(i);
        updateExpired();
    });
}

bool frmDischargeMenu::Check_Dcr(const QDate& dischargeDate) const
{
    const QDateTime admitted = admissionDateOf(ctx_, main_.txtIDNum ? main_.txtIDNum->text() : QString());
    const QDate today = ctx_.session.gServerDateTime.date();
    return admitted.isValid() && today.isValid() && admitted.date() <= dischargeDate && dischargeDate <= today;
}

void frmDischargeMenu::Load()
{
    const QString idNum = main_.txtIDNum ? main_.txtIDNum->text() : QString();
    LoadAdmissionTime(idNum);
    const QDate listed = shared::parseDateText(listAdmissionDate_.left(10));
    txtAdmDate->setText(listed.isValid() ? listed.toString(QStringLiteral("MM/dd/yyyy")) : QString());

    // The pickers open at the server's time now; the discharge cannot be earlier
    // than the patient's own admission, nor later than today.
    shared::LoadServerDate(ctx_);
    const QDateTime now = ctx_.session.gServerDateTime;
    QDateTime admitted = admissionDateOf(ctx_, idNum);
    const QDate lowest = admitted.isValid() ? admitted.date() : listed;
    dtpDCR0->setMinimumDate(lowest.isValid() ? lowest : QDate(1900, 1, 1));
    dtpDCR0->setMaximumDate(now.isValid() ? now.date() : QDate(9999, 12, 31));
    dtpDCR0->setDate(now.date());
    dtpDCR1->setTime(now.time());
    dtpDOD->setDate(now.date());
    dtpTOD->setTime(now.time());

    LoadDischargeResults();
    LoadDisposition();
    setWindowTitle(QStringLiteral("Name: ") + (main_.txtPatName ? main_.txtPatName->text() : QString()));
    fraExpired->hide();
}

void frmDischargeMenu::LoadAdmissionTime(const QString& idNum)
{
    const db::Recordset rs =
        ctx_.db().query(QStringLiteral("SELECT AdmDate FROM PATIENT_DATA..tbOutPatient Where Idnum = ?"), {idNum});
    if (!rs.isEmpty() && !rs.isNull(QStringLiteral("AdmDate")))
        txtADMTime->setText(rs.value(QStringLiteral("AdmDate")).toDateTime().toString(QStringLiteral("hh:mm:ss AP")));
}

void frmDischargeMenu::LoadDischargeResults()
{
    const QSignalBlocker b1(cmbResult);
    cmbResult->clear();
    cmbResultID->clear();
    db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select IsNull(ResultID,0) ResultID, IsNull(Result,'') Result From Patient_Data..tbAdmResult "
                       "Where Status = 1 Order By Cast(ResultID As Integer)"));
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        cmbResult->addItem(rs.text(QStringLiteral("Result")));
        cmbResultID->addItem(rs.text(QStringLiteral("ResultID")));
    }
    cmbResult->setCurrentIndex(-1);
    cmbResultID->setCurrentIndex(-1);
}

void frmDischargeMenu::LoadDisposition()
{
    const QSignalBlocker b1(cmbDisposition);
    cmbDisposition->clear();
    cmbDispositionID->clear();
    db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select IsNull(DispositionID,'') DispositionID, IsNull(Disposition,'') Disposition From "
                       "Patient_Data..tbAdmDisposition Where Status = 1 Order By Cast(DispositionID As Integer)"));
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        cmbDisposition->addItem(rs.text(QStringLiteral("Disposition")));
        cmbDispositionID->addItem(rs.text(QStringLiteral("DispositionID")));
    }
    cmbDisposition->setCurrentIndex(-1);
    cmbDispositionID->setCurrentIndex(-1);
}

bool frmDischargeMenu::DeathChosen() const
{
    return isDeath(cmbResult->currentText()) || isDeath(cmbDisposition->currentText());
}

QString frmDischargeMenu::DischargeMode() const
{
    for (int i = 0; i < 6; ++i) {
        if (OptMDischarge[i]->isChecked())
            return QString::number(i + 1);
    }
    return QString();
}

void frmDischargeMenu::updateExpired()
{
    fraExpired->setVisible(DeathChosen());
}

void frmDischargeMenu::cmdOptions_Click(int index)
{
    if (index == 1) {
        QDialog::reject();
        return;
    }
    try {
        Save();
    } catch (const std::exception& e) {
        const auto* dbError = dynamic_cast<const db::Error*>(&e);
        const QString why = dbError ? dbError->driverText() : QString::fromUtf8(e.what());
        ctx_.messages->show(this, QStringLiteral("Error While Discharging Patient  ") + why, QString(), ui::Icon::None,
                            ui::Buttons::Ok);
    }
}

void frmDischargeMenu::Save()
{
    const QString hospNum = main_.txtHospNum ? main_.txtHospNum->text() : QString();
    const QString idNum = main_.txtIDNum ? main_.txtIDNum->text() : QString();

    const db::Recordset pending =
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("List_PendingRequest"), {idNum});
    if (!pending.isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient..."),
                            QStringLiteral("Message"), ui::Icon::Warning, ui::Buttons::Ok);
        return;
    }
    const QDateTime discharged(dtpDCR0->date(), QTime::fromString(dtpDCR1->time().toString(QStringLiteral("hh:mm:ss")),
                                                                  QStringLiteral("hh:mm:ss")));
    Check_Dcr(discharged.date());
    if (!ctx_.messages->askYesNo(this, QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
                                 QStringLiteral("WARNING"), ui::Icon::Critical)) {
        QDialog::reject();
        return;
    }
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    const QString user = ctx_.validated.gValidatedUserId;
    QVariant death;
    if (DeathChosen())
        death = QDateTime(dtpDOD->date(), QTime::fromString(dtpTOD->time().toString(QStringLiteral("hh:mm:ss")),
                                                            QStringLiteral("hh:mm:ss")));
    else
        death = QVariant(QMetaType(QMetaType::QDateTime));

    // The discharge, the visit's discharge date and the audit line stand or fall together.
    auto tx = ctx_.db().transaction();
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spDischargeHemoPatients"),
                                {hospNum, idNum, QVariant(discharged), user.trimmed(), cmbResultID->currentText(),
                                 cmbDispositionID->currentText(), DischargeMode(), backQuoted(txtRemarks->text()),
                                 txtTransferID->text(), death});
    if (rs.hasField(QStringLiteral("Discharged")) && !rs.isEmpty() &&
        rs.value(QStringLiteral("Discharged")).toInt() == 0)
        throw db::Error(QStringLiteral("discharge the patient"),
                        QStringLiteral("HEMODIALYSIS..spDischargeHemoPatients"),
                        QStringLiteral("the registration is not open"));
    ctx_.db().execute(QStringLiteral("Update Patient_Data..tbOutPatient set DcrDate = ? where Idnum = ?"),
                      {QVariant(discharged), idNum});
    components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), user,
                                           QStringLiteral("Discharge Patient : ") + idNum);
    tx.commit();
    ctx_.messages->information(this, QStringLiteral("Patient Successfully Discharged !"), QStringLiteral("Message"));
    accept();
}

} // namespace patients
