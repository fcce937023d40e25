#include "shared/frmLedger.h"

#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/clsOutpatientSearch.h"
#include "shared/frmReportRange.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace shared {

namespace {

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QVariantList ledgerStatementValues(core::AppContext& ctx, const QString& idNum, const QString& keptAccount,
                                   const QString& hospNum, const QString& typedIdNum, bool complete,
                                   QString* procedureAccount)
{
    const db::Recordset rs = ctx.db().callProcedure(QStringLiteral("HEMODIALYSIS"),
                                                    QStringLiteral("sp_Hemo_PatientInfoForSOA"), {hospNum, typedIdNum});
    auto field = [&](const char* name) { return rs.isEmpty() ? QString() : rs.text(QString::fromLatin1(name)); };
    QString address = field("Address1");
    if (!rs.isEmpty() && !rs.isNull(QStringLiteral("Address2")))
        address += u' ' + field("Address2");
    const QString account = field("AccountNum");
    if (procedureAccount)
        *procedureAccount = account;
    return {idNum.trimmed(),
            complete ? account : keptAccount,
            ctx.hospital.gAddress1,
            field("PatientName"),
            address,
            field("Company"),
            field("HospNum"),
            field("AdmDate"),
            field("DcrDate"),
            field("RoomID"),
            field("RoomRate"),
            field("AdmTime"),
            field("DcrTime"),
            ReportEmployeeName(ctx),
            field("BillDate"),
            field("billTime")};
}

frmLedger::frmLedger(core::AppContext& ctx, const MainWindowControls& main, clsOutpatientSearch& outpatients,
                     QLineEdit* frmFinalTxtId, QWidget* parent)
    : QDialog(parent), ctx_(ctx), main_(main), outpatients_(outpatients), frmFinalTxtId_(frmFinalTxtId)
{
    setWindowTitle(QStringLiteral("Patient's Ledger"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("PATIENTS LEDGER "), this);
    heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; "
                                          "font-size: 13pt; padding: 4px;"));
    layout->addWidget(heading);

    auto* search = new QGroupBox(QStringLiteral("Search Patient"), this);
    auto* form = new QFormLayout(search);
    cmbPatientCode = new QComboBox(search);
    cmbPatientCode->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient")});
    txtIDNum = new QLineEdit(search);
    txtHospNum = new QLineEdit(search);
    txtLastName = new QLineEdit(search);
    txtFirstName = new QLineEdit(search);
    txtMiddleName = new QLineEdit(search);
    for (QLineEdit* e : {txtHospNum, txtLastName, txtFirstName, txtMiddleName})
        e->setReadOnly(true);
    form->addRow(QStringLiteral("Patient Code:"), cmbPatientCode);
    form->addRow(QStringLiteral("Admission No.:"), txtIDNum);
    form->addRow(QStringLiteral("Hospital No.:"), txtHospNum);
    form->addRow(QStringLiteral("Last Name:"), txtLastName);
    form->addRow(QStringLiteral("First Name:"), txtFirstName);
    form->addRow(QStringLiteral("Middle Name:"), txtMiddleName);
    layout->addWidget(search);

    auto* modes = new QButtonGroup(this);
    const char* captions[4] = {"Confinement/ Consultation Period Only", "Complete Confinement/Consultation to AR",
                               "Complete  Patient Hemo Ledger", "Patient Hemo Certificate"};
    for (int i = 0; i < 4; ++i) {
        optMode[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        modes->addButton(optMode[i], i);
        layout->addWidget(optMode[i]);
    }
    optMode[0]->setChecked(true);

    auto* buttons = new QHBoxLayout;
    cmdView = new QPushButton(QStringLiteral("&View"), this);
    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    fraNotes = new QGroupBox(QStringLiteral("Notes"), this);
    auto* notes = new QVBoxLayout(fraNotes);
    txtNotes = new QPlainTextEdit(fraNotes);
    notes->addWidget(txtNotes);
    layout->addWidget(fraNotes);
    fraNotes->hide();

    txtIDNum->installEventFilter(this);
    cmbPatientCode->installEventFilter(this);
    connect(txtIDNum, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = txtIDNum->cursorPosition();
            txtIDNum->setText(t.toUpper());
            txtIDNum->setCursorPosition(pos);
        }
    });
    ui::connectGuarded(ctx_, modes, &QButtonGroup::idClicked, this, QStringLiteral("choose the printout"),
                       [this](int id) { optMode_Click(id); });
    ui::connectGuarded(ctx_, cmdView, &QPushButton::clicked, this, QStringLiteral("print the ledger"),
                       [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject); // Esc presses it too
}

bool frmLedger::validate(bool inpatient, const QString& idNum)
{
    if (inpatient)
        return ctx_.gFinderDialog && ctx_.gFinderDialog->ValidateAdmission(idNum);
    return outpatients_.ValidatePatient(idNum, this);
}

void frmLedger::Form_Load()
{
    cmbPatientCode->setCurrentIndex(0);
    const bool inpatient = main_.txtPatInOut && main_.txtPatInOut->text() == u"I";
    if (ctx_.patient.gSelectedIdNum.isEmpty() && frmFinalTxtId_)
        ctx_.patient.gSelectedIdNum = frmFinalTxtId_->text();
    validated_ = validate(inpatient, ctx_.patient.gSelectedIdNum);
    if (validated_)
        LoadLedgerPatient(inpatient);
    // View prints only the statements of a validated patient.
    cmdView->setEnabled(validated_);
}

void frmLedger::txtIDNum_Enter()
{
    WaitCursor wait;
    const bool inpatient = cmbPatientCode->currentIndex() == 0;
    if (validate(inpatient, txtIDNum->text())) {
        validated_ = true;
        LoadLedgerPatient(inpatient);
        cmdView->setEnabled(true);
        if (inpatient)
            cmdView->setFocus();
    } else {
        validated_ = false;
        cmdView->setEnabled(false);
    }
}

void frmLedger::LoadLedgerPatient(bool inpatient)
{
    if (inpatient) {
        const components::FinderAdmission& a = ctx_.gFinderDialog->Admission();
        txtLastName->setText(a.Patient.LastName);
        txtFirstName->setText(a.Patient.FirstName);
        txtMiddleName->setText(a.Patient.MiddleName);
        txtIDNum->setText(a.IDNumber);
        txtHospNum->setText(a.HospitalNumber);
        keptIdNum_ = a.IDNumber;
        keptAccount_ = a.Account;
        ctx_.report.gLedgerIdNum = a.IDNumber;
        ctx_.report.gLedgerAdmTime = a.AdmissionDate.toString(QStringLiteral("hh:mmAP"));
        ctx_.report.gLedgerDcrTime =
            a.dischargeDate.isValid() ? a.dischargeDate.toString(QStringLiteral("hh:mmAP")) : QString();
        return;
    }
    txtLastName->setText(outpatients_.LastName());
    txtFirstName->setText(outpatients_.FirstName());
    txtMiddleName->setText(outpatients_.MiddleName());
    txtIDNum->setText(outpatients_.IDNumber());
    txtHospNum->setText(outpatients_.HospitalNumber());
    keptIdNum_ = outpatients_.IDNumber();
    keptAccount_ = outpatients_.AccountNum();
    ctx_.report.gLedgerIdNum = outpatients_.IDNumber();
    ctx_.report.gLedgerAdmTime = outpatients_.AdmTime();
    ctx_.report.gLedgerDcrTime = outpatients_.DcrTime();
}

void frmLedger::optMode_Click(int index)
{
    if (index == 3) {
        fraNotes->show();
        cmdView->setEnabled(validated_);
        txtNotes->clear();
        const db::Recordset rs = ctx_.db().query(
            QStringLiteral(
                "SELECT ISNULL(Remarks, '') AS Remarks FROM HemoDialysis..tbHemoCertificate WHERE Hospnum = ?"),
            {txtHospNum->text().trimmed()});
        if (!rs.isEmpty())
            txtNotes->setPlainText(rs.text(QStringLiteral("Remarks")));
    } else {
        fraNotes->hide();
        txtNotes->clear();
        cmdView->setEnabled(validated_);
    }
    adjustSize();
}

void frmLedger::openRange(const QString& caption, const QString& whatReport)
{
    frmReportRange range(ctx_, this);
    range.setWindowTitle(caption);
    range.WhatReport = whatReport;
    range.WhatIDnum = txtHospNum->text().trimmed();
    range.setReportType(7);
    range.Form_Load();
    ui::runModal(ctx_, range);
}

void frmLedger::cmdView_Click()
{
    if (!validated_)
        return;
    {
        WaitCursor wait;
        if (optMode[1]->isChecked()) {
            PrintCompleteLedger();
        } else if (optMode[2]->isChecked()) {
            openRange(QStringLiteral("Hemo Patient Ledger"), QStringLiteral("D"));
        } else if (optMode[3]->isChecked()) {
            ctx_.db().callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("sp_Hemo_PatientCertificate"),
                                    {txtHospNum->text().trimmed(), txtNotes->toPlainText().trimmed()});
            openRange(QStringLiteral("Hemo Patient Certificate"), QStringLiteral("E"));
        } else {
            PrintLedgerByDepartment();
        }
    }
    accept();
}

void frmLedger::PrintLedgerByDepartment()
{
    const QVariantList values =
        ledgerStatementValues(ctx_, keptIdNum_, keptAccount_, txtHospNum->text().trimmed(), txtIDNum->text(), false);
    LoadReportForDatabase(
        ctx_, ReportPath(ctx_, QStringLiteral("\\Reports\\StatementOfAccountPatientsLedgerByDepartment.rpt")),
        QStringLiteral("BILLING"), values);
    ShowReportViewer(ctx_, false, QStringLiteral("Patient Ledger"), false, this);
}

void frmLedger::PrintCompleteLedger()
{
    QString account;
    const QVariantList values = ledgerStatementValues(ctx_, keptIdNum_, keptAccount_, txtHospNum->text().trimmed(),
                                                      txtIDNum->text(), true, &account);
    LoadReportForDatabase(ctx_, ReportPath(ctx_, QStringLiteral("\\Reports\\SOACompleteDetailed.rpt")),
                          QStringLiteral("BILLING"), values);
    LoadBillingSubreport(ctx_, QStringLiteral("HospitalBill"), {keptIdNum_.trimmed(), account});
    LoadBillingSubreport(ctx_, QStringLiteral("MedicalFee"), {keptIdNum_.trimmed(), account});
    ShowReportViewer(ctx_, false, QStringLiteral("Patient Ledger"), false, this);
}

bool frmLedger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == txtIDNum && enter) {
            ui::guarded(ctx_, this, QStringLiteral("look up the patient"), [this] { txtIDNum_Enter(); });
            return true;
        }
        if (watched == cmbPatientCode) {
            const QString t = key->text().toUpper();
            if (enter) {
                txtIDNum->setFocus();
                return true;
            }
            if (t == u"I" || t == u"O") {
                cmbPatientCode->setCurrentIndex(t == u"I" ? 0 : 1);
                txtIDNum->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shared
