// The Clinical Summary page of the nurse workbench: the open patient's
// personal information and confinement periods, and the formatted summary of
// the confinement the nurse picks.

#include "workbench/ClinicalSummaryDocument.h"
#include "workbench/ResultGrid.h"
#include "workbench/frmFinal.h"

#include "components/finder/FinderDialog.h"
#include "components/wardwork/StayList.h"
#include "components/wardwork/StayResultList.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "shared/TextHelpers.h"
#include "ui/ErrorBoundary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace workbench {

namespace {

const QString kClinFormat =
    QStringLiteral(" |<Admision No. |<Admision Date/Time     |<Discharged Date/Time |<Room No.");
// Columns 1 to 4 are 2500, 4000, 4000 and 1000 twips: column 0's one twip and these.
const QList<int> kClinWidths = {2499, 3999, 3999, 999};
const QStringList kClinFields = {QStringLiteral("Admision No."), QStringLiteral("Admision Date/Time"),
                                 QStringLiteral("Discharged Date/Time"), QStringLiteral("Room")};

// Caption and value label of each line of the personal information.
struct InfoLine {
    int caption;
    int value;
    const char* text;
};
const InfoLine kInfoLines[8] = {
    {1, 9, "ADDRESS :"},       {2, 12, "BIRTH PLACE :"}, {3, 13, "NATIONALITY :"}, {4, 14, "RELIGION :"},
    {5, 15, "CIVIL STATUS :"}, {6, 16, "SPOUSE :"},      {7, 17, "FATHER :"},      {8, 18, "MOTHER :"},
};

components::FinderDialog& sharedFinder(core::AppContext& ctx, const QString& action)
{
    if (!ctx.gFinderDialog)
        throw db::Error(action, QString(), QStringLiteral("the patient finder is not open"));
    return *ctx.gFinderDialog;
}

} // namespace

// --- Building ---------------------------------------------------------------

void frmFinal::buildClinicalSummary(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;

    Frame1 = new QGroupBox(page);
    auto* info = new QGridLayout(Frame1);
    lblClinHEad[0] = new QLabel(QStringLiteral("PERSONAL INFORMATION"), Frame1);
    QFont heading = lblClinHEad[0]->font();
    heading.setBold(true);
    lblClinHEad[0]->setFont(heading);
    info->addWidget(lblClinHEad[0], 0, 0, 1, 2);
    for (int i = 0; i < 8; ++i) {
        const InfoLine& l = kInfoLines[i];
        lblClinHEad[l.caption] = new QLabel(QString::fromLatin1(l.text), Frame1);
        lblClinHEad[l.value] = new QLabel(Frame1);
        lblClinHEad[l.value]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblClinHEad[l.value]->setTextFormat(Qt::PlainText);
        info->addWidget(lblClinHEad[l.caption], i + 1, 0, Qt::AlignRight);
        info->addWidget(lblClinHEad[l.value], i + 1, 1);
    }
    info->setColumnStretch(1, 1);
    info->setRowStretch(9, 1);
    top->addWidget(Frame1, 2);

    Frame4 = new QGroupBox(page);
    auto* list = new QVBoxLayout(Frame4);
    mshflexClin = new QTableWidget(Frame4);
    SetUpResultGrid(mshflexClin, kClinFormat, kClinWidths);
    list->addWidget(mshflexClin);
    top->addWidget(Frame4, 3);
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    lblClinHEad[10] = new QLabel(QStringLiteral("Clinical Summary"), page);
    body->addWidget(lblClinHEad[10], 0, Qt::AlignTop);
    rtbClinical = new QTextEdit(page);
    rtbClinical->setReadOnly(true);
    rtbClinical->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    body->addWidget(rtbClinical, 1);
    v->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdClinical[0] = new QPushButton(QStringLiteral("&View"), page);
    cmdClinical[1] = new QPushButton(page);
    cmdClinical[1]->setIcon(page->style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClinical[1]->setToolTip(QStringLiteral("Exit"));
    cmdClinical[1]->setAccessibleName(QStringLiteral("Exit"));
    buttons->addWidget(cmdClinical[0]);
    buttons->addWidget(cmdClinical[1]);
    v->addLayout(buttons);

    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(ctx_, cmdClinical[i], &QPushButton::clicked, this,
                           i == 0 ? QStringLiteral("show the clinical summary") : QStringLiteral("close the workbench"),
                           [this, i] { cmdClinical_Click(i); });
    ui::connectGuarded(ctx_, mshflexClin, &QTableWidget::cellDoubleClicked, this,
                       QStringLiteral("show the clinical summary"), [this] { mshflexClin_DblClick(); });
}

// --- The workbench's own patient --------------------------------------------

bool frmFinal::ownPatientIsInPatient() const
{
    return ownInPatient_ ? *ownInPatient_ : selectedPatientIsInPatient();
}

// --- Personal information and confinement periods ---------------------------

void frmFinal::Get_ConfinementPeriod()
{
    rtbClinical->clear();
    clinicalSummary.clear();
    SetUpResultGrid(mshflexClin, kClinFormat, kClinWidths);

    // The workbench's own patient, read through a finder of this page's own:
    // the shared finder may still hold another patient, and stays as it is.
    components::FinderDialog own;
    QString server;
    own.InitConnection(server, &ctx_.db());
    const components::FinderPatient* person = nullptr;
    QDateTime admitted;
    if (ownPatientIsInPatient()) {
        if (own.ValidateAdmission(txtId->text()) && own.Admission().InPatient) {
            person = &own.Admission().Patient;
            admitted = own.Admission().AdmissionDate;
        }
    } else {
        components::FinderOutPatient& visit = own.PatientClass().clsOutPatient;
        if (visit.OpenOutPatient(txtId->text(), txtPno->text())) {
            admitted = visit.AdmissionDate;
            if (visit.Patient.LoadPatient(visit.HospitalNumber))
                person = &visit.Patient;
        }
    }
    const components::FinderPatient none;
    const components::FinderPatient& p = person ? *person : none;
    const QString values[8] = {
        p.Address.CompleteAddress.trimmed(), p.BirthPlace,        p.Nationality.Description, p.Religion.Description,
        p.CivilStatus.Description,           p.Spouse.SpouseName, p.Father.FatherName,       p.Mother.MotherName};
    for (int i = 0; i < 8; ++i)
        lblClinHEad[kInfoLines[i].value]->setText(values[i]);

    db::Recordset rs = components::StayList::instance(ctx_).GetConfinementPeriod(ctx_.db(), txtPno->text(), admitted);
    for (const QString& f : kClinFields)
        if (!rs.hasField(f))
            (void)rs.value(f); // a missing field is an error, as reading it by name is
    if (rs.eof()) {
        // The columns as wide as their headers; nothing to pick.
        SetUpResultGrid(mshflexClin, kClinFormat, kClinWidths);
        mshflexClin->resizeColumnsToContents();
        mshflexClin->setRowCount(2);
        mshflexClin->setEnabled(false);
        cmdClinical[0]->setEnabled(false);
        return;
    }
    mshflexClin->setEnabled(true);
    cmdClinical[0]->setEnabled(true);
    const int count = rs.recordCount();
    mshflexClin->setUpdatesEnabled(false);
    while (!rs.eof()) {
        setMeter(RecordPercent(rs.position() + 1, count));
        // A record goes into row 1 while its admission number is empty, else into a new row.
        int row = 1;
        if (!ResultCell(mshflexClin, 1, 1).isEmpty()) {
            row = mshflexClin->rowCount();
            mshflexClin->setRowCount(row + 1);
        }
        for (int c = 0; c < 4; ++c)
            mshflexClin->setItem(row, c + 1, new QTableWidgetItem(ResultValueText(rs.value(kClinFields.at(c)))));
        rs.next();
    }
    mshflexClin->setUpdatesEnabled(true);
    mshflexClin->setCurrentCell(1, 1);
}

// --- The clinical summary ---------------------------------------------------

void frmFinal::cmdClinical_Click(int index)
{
    if (index == 0)
        ShowClinicalSummary();
    else
        cmdExit_Click();
}

void frmFinal::mshflexClin_DblClick()
{
    ShowClinicalSummary();
}

void frmFinal::ShowClinicalSummary()
{
    const QString action = QStringLiteral("show the clinical summary");
    components::FinderDialog& finder = sharedFinder(ctx_, action);
    rtbClinical->clear();
    clinicalSummary.clear();
    shared::ClinicalSummary& summary = clinicalSummary;
    auto show = [this, &summary] {
        QTextCursor box(rtbClinical->document());
        WithInstalledFonts(summary).writeTo(box);
        rtbClinical->moveCursor(QTextCursor::Start);
    };
    try {
        AppendSummaryHeader(summary, ctx_.hospital.gCompany, ctx_.hospital.gAddress1);

        const int row = std::max(1, mshflexClin->currentRow());
        const QString admission = ResultCell(mshflexClin, row, 1);
        const QString admitted = ResultCell(mshflexClin, row, 2);
        const QString discharged = ResultCell(mshflexClin, row, 3);
        // No number, no patient block.
        if (!admission.trimmed().isEmpty()) {
            if (IsOutpatientNumber(admission)) {
                components::FinderOutPatient& visit = finder.PatientClass().clsOutPatient;
                if (visit.OpenOutPatient(admission, txtPno->text())) {
                    // The visit's person is read with it; none read, none printed.
                    const components::FinderPatient none;
                    const bool loaded = visit.Patient.LoadPatient(visit.HospitalNumber);
                    AppendPatientBlock(summary,
                                       OutPatientSummary(visit, loaded ? visit.Patient : none, admitted, discharged));
                }
            } else if (finder.ValidateAdmission(admission)) {
                AppendPatientBlock(summary, InPatientSummary(finder.Admission(), admitted, discharged));
            }
        }

        components::StayResultList& results = components::StayResultList::instance(ctx_);
        const SummaryProgress progress = [this](int percent) { setMeter(percent); };
        db::Recordset meds = results.GetConfinementResults(ctx_.db(), admission, QStringLiteral("1"));
        AppendMedications(summary, meds, progress);
        db::Recordset xray = results.GetConfinementResults(ctx_.db(), admission, QStringLiteral("2"));
        AppendExaminations(summary, xray, QStringLiteral("Xray Examinations :"), true, progress);
        db::Recordset ultra = results.GetConfinementResults(ctx_.db(), admission, QStringLiteral("3"));
        AppendExaminations(summary, ultra, QStringLiteral("Ultrasound Examinations :"), true, progress);
        db::Recordset ct = results.GetConfinementResults(ctx_.db(), admission, QStringLiteral("4"));
        AppendExaminations(summary, ct, QStringLiteral("CT-Scan Examinations :"), false, progress);
    } catch (...) {
        // What was built stays shown, and the finder goes back to the workbench's patient.
        show();
        try {
            restoreWorkbenchPatient();
        } catch (...) {
        }
        throw;
    }
    show();
    restoreWorkbenchPatient();
}

void frmFinal::restoreWorkbenchPatient()
{
    components::FinderDialog& finder = sharedFinder(ctx_, QStringLiteral("read the workbench's patient again"));
    if (ownPatientIsInPatient()) {
        finder.ValidateAdmission(txtId->text());
        return;
    }
    components::FinderOutPatient& visit = finder.PatientClass().clsOutPatient;
    if (!visit.OpenOutPatient(txtId->text(), txtPno->text()))
        return;
    showOutPatientVisit(visit, QStringLiteral("ER/OPD"));
    for (QLineEdit* box : {txtPatient, txtSex, txtStatus, txtDob, txtAge, txtRoom, txtChiefComplaints,
                           txtMannerOfAdmission, txtBp, txtATemp, txtAWt, txtDateAdmitted})
        box->setCursorPosition(0);
}

} // namespace workbench
