// The laboratory and heart-station pages of the nurse workbench's results:
// the laboratory list coloured by section with its tabular view, their
// printouts and the hand-over to the result viewer; the heart-station
// examinations with their doctors and result forms.

#include "workbench/HeartForms.h"
#include "workbench/ResultGrid.h"
#include "workbench/clsLaboratoryTabularFormat.h"
#include "workbench/frmFinal.h"

#include "components/codefinder/CodeDialog.h"
#include "components/resultscope/ViewerPanel.h"
#include "components/wardwork/ResultList.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace workbench {

namespace {

const QString kLabFormat = QStringLiteral(" |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               "
                                          "|<Section Name             |<Reference");
const QList<int> kLabWidths = {1000, 2000, 1000, 4000, 2000, 1000};
const QString kHeartFormat =
    QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM |<ATTN. "
                   "DOCTOR             |<CARDIOLOGIST             |");
const QList<int> kHeartWidths = {1000, 3000, 2000, 2000, 1000, 4000, 4000, 1000};
const QString kHemo = QStringLiteral("HEMODIALYSIS");
const QString kStation = QStringLiteral("STATION");

QPushButton* pictureExit(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogCloseButton));
    b->setToolTip(QStringLiteral("Exit"));
    b->setAccessibleName(QStringLiteral("Exit"));
    return b;
}

// The row a click or button works on: the grid's current data row, else row 1.
int dataRow(const QTableWidget* grid)
{
    return std::max(1, grid->currentRow());
}

QList<db::ProcArg> procArgs(const QVariantList& values)
{
    QList<db::ProcArg> out;
    for (const QVariant& v : values)
        out.append(db::ProcArg(v));
    return out;
}

clsLaboratoryTabularFormat& labTabular(core::AppContext& ctx)
{
    if (!ctx.gLabTabularFormat)
        ctx.gLabTabularFormat = std::make_shared<clsLaboratoryTabularFormat>(ctx);
    return *ctx.gLabTabularFormat;
}

} // namespace

// --- Building ---------------------------------------------------------------

QWidget* frmFinal::buildLabPage()
{
    auto* page = new QWidget(tabSSTab2);
    auto* v = new QVBoxLayout(page);
    mshflexLab = new QTableWidget(page);
    SetUpResultGrid(mshflexLab, kLabFormat, kLabWidths);
    mshflexLabTabular = new QTableWidget(page);
    mshflexLabTabular->setVisible(false);
    v->addWidget(mshflexLab, 1);
    v->addWidget(mshflexLabTabular, 1);
    cmdPrintTab = new QPushButton(QStringLiteral("Print Tabular Format"), page);
    cmdPrintTab->setEnabled(false);
    cmdTabular = new QPushButton(QStringLiteral("View Tabular Format"), page);
    cmdExitResultL[1] = new QPushButton(QStringLiteral("Refresh"), page);
    cmdLabView = new QPushButton(QStringLiteral("View"), page);
    cmdExitResultL[0] = pictureExit(page);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdPrintTab);
    row->addWidget(cmdTabular);
    row->addStretch();
    row->addWidget(cmdExitResultL[1]);
    row->addWidget(cmdLabView);
    row->addWidget(cmdExitResultL[0]);
    v->addLayout(row);

    ui::connectGuarded(ctx_, cmdTabular, &QPushButton::clicked, this, QStringLiteral("switch the laboratory view"),
                       [this] { cmdTabular_Click(); });
    ui::connectGuarded(ctx_, cmdPrintTab, &QPushButton::clicked, this, QStringLiteral("print the laboratory table"),
                       [this] { cmdPrintTab_Click(); });
    ui::connectGuarded(ctx_, cmdLabView, &QPushButton::clicked, this, QStringLiteral("show the laboratory result"),
                       [this] { cmdLabView_Click(); });
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(ctx_, cmdExitResultL[i], &QPushButton::clicked, this,
                           QStringLiteral("load the laboratory results"), [this, i] { cmdExitResultL_Click(i); });
    connect(mshflexLab, &QTableWidget::cellClicked, this, [this] { mshflexLab_Click(); });
    ui::connectGuarded(ctx_, mshflexLabTabular, &QTableWidget::cellClicked, this,
                       QStringLiteral("print the laboratory graph"), [this] { mshflexLabTabular_Click(); });
    return page;
}

QWidget* frmFinal::buildHeartPage()
{
    auto* page = new QWidget(tabSSTab2);
    auto* v = new QVBoxLayout(page);
    mshflexHeart = new QTableWidget(page);
    SetUpResultGrid(mshflexHeart, kHeartFormat, kHeartWidths);
    v->addWidget(mshflexHeart, 1);
    fraHeart = new QGroupBox(page);
    auto* g = new QGridLayout(fraHeart);
    const char* captions[6] = {"Request No.", "Exam. Date",       "Result Date",
                               "Exam. Name",  "Attending Doctor", "Cardiologist"};
    for (int i = 0; i < 6; ++i) {
        lblHEart[i] = new QLabel(QString::fromLatin1(captions[i]), fraHeart);
        lblHEart[6 + i] = new QLabel(fraHeart);
        lblHEart[6 + i]->setFrameShape(QFrame::Panel);
        lblHEart[6 + i]->setFrameShadow(QFrame::Sunken);
        lblHEart[6 + i]->setMinimumWidth(220);
        const int column = i < 3 ? 0 : 2;
        g->addWidget(lblHEart[i], i % 3, column);
        g->addWidget(lblHEart[6 + i], i % 3, column + 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addWidget(fraHeart);
    cmdExitResultE[1] = new QPushButton(QStringLiteral("Refresh"), page);
    cmdExitResultE[2] = new QPushButton(QStringLiteral("View"), page);
    cmdExitResultE[0] = pictureExit(page);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdExitResultE[1]);
    row->addWidget(cmdExitResultE[2]);
    row->addWidget(cmdExitResultE[0]);
    v->addLayout(row);
    for (int i = 0; i < 3; ++i)
        ui::connectGuarded(ctx_, cmdExitResultE[i], &QPushButton::clicked, this,
                           QStringLiteral("show the heart station result"), [this, i] { cmdExitResultE_Click(i); });
    ui::connectGuarded(ctx_, mshflexHeart, &QTableWidget::cellClicked, this, QStringLiteral("find the doctors"),
                       [this] { mshflexHeart_Click(); });
    ui::connectGuarded(ctx_, mshflexHeart, &QTableWidget::cellDoubleClicked, this,
                       QStringLiteral("write the report row"), [this] { mshflexHeart_DblClick(); });
    return page;
}

// --- Laboratory -------------------------------------------------------------

namespace {

// Colours every data row of the list by its section, cell by cell over columns 1 to 6.
void colourRows(QTableWidget* mshflexLab)
{
    for (int row = 1; row < mshflexLab->rowCount(); ++row) {
        const std::optional<unsigned> colour = SectionColour(ResultCell(mshflexLab, row, 5));
        if (colour)
            SetResultRowBrush(mshflexLab, row, QBrush(WindowsColour(*colour)));
    }
}

} // namespace

void frmFinal::Get_LabResults()
{
    {
        db::Recordset rs = readForGrid(mshflexLab, kLabFormat, kLabWidths, [&] {
            return components::ResultList::instance(ctx_).GetResults(ctx_.db(), txtId->text(), "4");
        });
        mshflexLab->setEnabled(!rs.eof());
        const GridBatch batch(mshflexLab);
        ShowResultGrid(mshflexLab, kLabFormat, kLabWidths, rs,
                       {QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("LabExamID"),
                        QStringLiteral("LabExam"), QStringLiteral("SectionName"), QStringLiteral("Reference")});
        colourRows(mshflexLab);
    }

    clsLaboratoryTabularFormat& table = labTabular(ctx_);
    table.AdmissionNumber = txtId->text();
    table.Load_Results(mshflexLabTabular);
    cmdTabular->setEnabled(!ResultCell(mshflexLabTabular, 2, 0).isEmpty());
}

void frmFinal::mshflexLab_Click()
{
    const int row = mshflexLab->currentRow();
    if (row < 1)
        return;
    strLabCSNumber = ResultCell(mshflexLab, row, 6).trimmed();
    strLabRequestNum = ResultCell(mshflexLab, row, 1).trimmed();
    labRowClicked = true;
}

void frmFinal::cmdTabular_Click()
{
    const bool toTable = mshflexLabTabular->isHidden();
    mshflexLabTabular->setVisible(toTable);
    mshflexLab->setVisible(!toTable);
    cmdTabular->setText(toTable ? QStringLiteral("View Complete List") : QStringLiteral("View Tabular Format"));
    cmdPrintTab->setEnabled(toTable);
}

void frmFinal::cmdPrintTab_Click()
{
    const QVariantList values = {txtPno->text().trimmed(),
                                 PatientFullName.trimmed(),
                                 txtSex->text().trimmed(),
                                 txtAge->text().trimmed(),
                                 txtDoctor2->text().trimmed(),
                                 QString(),
                                 QString(),
                                 QString(),
                                 txtBT->text().trimmed()};
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\LabResultPrinting-Tabular.rpt")),
                       values);
    shared::ShowReportViewer(ctx_, false, QStringLiteral("LABORATORY Result"), false, this);
}

void frmFinal::mshflexLabTabular_Click()
{
    const int row = mshflexLabTabular->currentRow();
    if (row < 1)
        return;
    if (!ctx_.messages->askYesNo(this, QStringLiteral("View Graph?"), QStringLiteral("Message")))
        return;
    const QString exam = ResultCell(mshflexLabTabular, row, mshflexLabTabular->columnCount() - 1).trimmed();
    shared::LoadReport(
        ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\LaboratoryResult_InTabularFormat_Graph.rpt")),
        {txtId->text().trimmed(), exam});
    shared::ShowReportViewer(ctx_, false, QString(), false, this);
}

void frmFinal::cmdLabView_Click()
{
    db::Recordset rs = components::ResultList::instance(ctx_).GetResults(ctx_.db(), txtId->text(), "4");
    components::ViewerPanel& viewer = components::ViewerPanel::instance(ctx_);
    // Both numbers come from one row: the one last clicked, else the current one.
    if (labRowClicked) {
        viewer.CSNumber = strLabCSNumber;
        viewer.RequestNum = strLabRequestNum;
    } else {
        const int row = dataRow(mshflexLab);
        viewer.CSNumber = ResultCell(mshflexLab, row, 6).trimmed();
        viewer.RequestNum = ResultCell(mshflexLab, row, 1).trimmed();
    }
    viewer.AutoPrint = true;
    viewer.ViewMode = 0;
    if (!rs.isEmpty()) {
        viewer.sqlconnection = &ctx_.db();
        viewer.HospitalNumber = txtPno->text().trimmed();
        viewer.IDNumber = txtId->text().trimmed();
        viewer.RoomNumber = txtRoom->text().trimmed();
        viewer.PatientName = txtPatient->text();
        viewer.Age = txtAge->text();
        viewer.Sex = txtSex->text();
        viewer.Status = QString();
        viewer.StationID = QStringLiteral("KS");
        viewer.UserId = shared::ReportEmployeeCode(ctx_);
        viewer.Recordset = &rs;
        viewer.Show_Results();
    }
    viewer.Recordset = nullptr;
}

void frmFinal::cmdExitResultL_Click(int index)
{
    if (index == 1)
        Get_LabResults();
    else
        cmdExit_Click();
}

// --- Heart station ----------------------------------------------------------

void frmFinal::Get_HeartResults()
{
    for (int i = 6; i <= 11; ++i)
        lblHEart[i]->clear();
    db::Recordset rs = readForGrid(mshflexHeart, kHeartFormat, kHeartWidths, [&] {
        return ctx_.db().callProcedure(kStation, QStringLiteral("Nurse_GetHrt"), {txtId->text()});
    });
    mshflexHeart->setEnabled(!rs.eof());
    ShowResultGrid(mshflexHeart, kHeartFormat, kHeartWidths, rs,
                   {QStringLiteral("REQUEST NO."), QStringLiteral("EXAMINATION NAME"), QStringLiteral("TRANS. DATE"),
                    QStringLiteral("RESULT DATE"), QStringLiteral("Form"), QStringLiteral("ATTN. DOCTOR"),
                    QStringLiteral("CARDIOLOGIST")});
}

void frmFinal::mshflexHeart_Click()
{
    for (int i = 6; i <= 11; ++i)
        lblHEart[i]->clear();
    if (!mshflexHeart->isEnabled())
        return;
    const int row = dataRow(mshflexHeart);
    auto doctor = [this, row](int column, QLabel* label) {
        const QString code = ResultCell(mshflexHeart, row, column).trimmed();
        if (code.isEmpty() || !ctx_.gCodeDialog)
            return;
        components::CodeDialog& codes = *ctx_.gCodeDialog;
        // A code that is exactly one doctor's is taken without the search window.
        const bool mode = codes.SearchMode;
        codes.SearchMode = true;
        const bool found = codes.SearchListing(code, 1);
        codes.SearchMode = mode;
        if (found)
            label->setText(HeartDoctorLabel(codes.DoctorRecord().FirstName, codes.DoctorRecord().LastName));
    };
    doctor(6, lblHEart[10]);
    doctor(7, lblHEart[11]);
    lblHEart[6]->setText(ResultCell(mshflexHeart, row, 1));
    lblHEart[7]->setText(ResultCell(mshflexHeart, row, 3));
    lblHEart[8]->setText(ResultCell(mshflexHeart, row, 4));
    lblHEart[9]->setText(ResultCell(mshflexHeart, row, 2));
}

void frmFinal::mshflexHeart_DblClick()
{
    const int row = dataRow(mshflexHeart);
    const QString kind = ResultCell(mshflexHeart, row, 8).trimmed();
    if (kind != QLatin1String("E") && kind != QLatin1String("R"))
        return;
    const db::Recordset search = ctx_.db().callProcedure(kHemo, QStringLiteral("sp_hrtsearchresult"),
                                                         {kind, ResultCell(mshflexHeart, row, 1).trimmed()});
    if (search.eof())
        return;
    const HeartReportRow r{txtPatient->text(),   txtAge->text(),      txtRoom->text(),
                           txtSex->text(),       txtId->text(),       ResultCell(mshflexHeart, row, 4),
                           lblHEart[10]->text(), lblHEart[11]->text()};
    if (kind == QLatin1String("E"))
        ctx_.db().callProcedure(kHemo, QStringLiteral("Nurse_addecg_rep"), procArgs(EcgReportValues(search, r)));
    else
        ctx_.db().callProcedure(kHemo, QStringLiteral("Nurse_addpulmo_rep"), procArgs(PulmoReportValues(search, r)));
}

void frmFinal::cmdExitResultE_Click(int index)
{
    if (index == 0) {
        cmdExit_Click();
        return;
    }
    if (index == 1) {
        Get_HeartResults();
        return;
    }
    const int row = dataRow(mshflexHeart);
    HeartBanner b;
    b.transaction = ResultCell(mshflexHeart, row, 1);
    b.cardiologist = ResultCell(mshflexHeart, row, 7);
    b.patient = txtPatient->text();
    b.age = txtAge->text();
    b.sex = txtSex->text();
    b.status = txtStatus->text();
    b.room = txtRoom->text();
    b.doctor2 = txtDoctor2->text();
    b.hospitalNumber = txtPno->text();
    b.patientAddress = ctx_.workbench.gPatientAddress;
    b.hospitalAddress = ctx_.hospital.gAddress1;
    b.employeeName = shared::ReportEmployeeName(ctx_);
    const std::optional<HeartForm> form = HeartFormFor(ResultCell(mshflexHeart, row, 5), b);
    if (!form)
        return;
    ctx_.db().callProcedure(kStation, form->procedure, procArgs(form->statementValues));
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, form->templatePath), form->reportValues);
    shared::ShowReportViewer(ctx_, false, form->caption, false, this);
}

} // namespace workbench
