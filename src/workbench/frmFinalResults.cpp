// The View Results pages of the nurse workbench: the page strips with their
// load-once flags, the radiology pages (x-ray, ultrasound, CT scan) with their
// printout, and the rehabilitation, nuclear and pulmonary pages.

#include "workbench/ResultGrid.h"
#include "workbench/frmFinal.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/RichTextMarkup.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace workbench {

namespace {

// The radiology pages differ only in these.
struct RadiologyTab {
    const char* procedure;
    const char* formatString;
    bool middleName;          // column 7 filled from "Dr. MiddleName"
    std::array<int, 6> value; // lblXrayInfo: trans. no, trans. date, result date, exam, films, doctor
    std::array<int, 6> caption;
    const char* doctorCaption;
    const char* sectionCode;
    const char* sectionTitle;
    const char* heading;
    const char* doctorTitle;
};

const RadiologyTab kRadiology[3] = {
    {"spkidney_getxray",
     " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname "
     "|<DR. Middlename |<Interpretation | <Idnum",
     false,
     {6, 7, 8, 9, 10, 11},
     {0, 1, 2, 3, 4, 5},
     "Radiologist",
     "XR",
     "RADIOLOGY SECTION",
     "INTERPRETATION",
     "Radiologist"},
    {"spkidney_getultra",
     " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname "
     "|<DR. Middlename |<Interpretation |<Idnum",
     true,
     {17, 16, 15, 14, 13, 12},
     {23, 22, 21, 20, 19, 18},
     "Sonologist",
     "UL",
     "ULTRASOUND SECTION",
     "INTERPRETATION",
     "Ultrasonologist"},
    {"spKidney_GetCT",
     " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname "
     "|<DR. Middlename |<Interpretation |<Idnum",
     true,
     {29, 28, 27, 26, 25, 24},
     {35, 34, 33, 32, 31, 30},
     "Radiologist",
     "CT",
     "CT-SCAN SECTION",
     "INTERPRETATION",
     "Radiologist"},
};

const QList<int> kRadiologyWidths = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500, 1500};
const QList<int> kDepartmentWidths = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};
const QList<int> kRehabWidths = {1000, 1000, 2500, 1200, 2000, 2000, 2000};
const QString kDepartmentFormat = QStringLiteral(
    " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname |<DR. Firstname "
    "|<DR. Middlename |<Interpretation");
const QString kRehabFormat =
    QStringLiteral(" |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT ");

// The doctor as the panes show it: last name, " , ", first name, " ", middle
// name, nothing trimmed.
QString doctorText(const QTableWidget* grid, int row)
{
    return ResultCell(grid, row, 5) + QStringLiteral(" , ") + ResultCell(grid, row, 6) + QLatin1Char(' ') +
           ResultCell(grid, row, 7);
}

QTextEdit* readOnlyBox(QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QPushButton* exitButton(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogCloseButton));
    b->setToolTip(QStringLiteral("Exit"));
    b->setAccessibleName(QStringLiteral("Exit"));
    return b;
}

} // namespace

// --- Building ---------------------------------------------------------------

void frmFinal::buildViewResults(QWidget* page)
{
    auto* rv = new QVBoxLayout(page);
    tabSSTab2 = new QTabWidget(page);
    const QStringList captions = {QStringLiteral("&X-ray"),        QStringLiteral("&Ultrasound"),
                                  QStringLiteral("CT-Scan"),       QStringLiteral("&Laboratory"),
                                  QStringLiteral("Heart Station"), QStringLiteral("Rehab. Medicine"),
                                  QStringLiteral("Nuclear"),       QStringLiteral("Pulmonary")};
    for (int tab = 0; tab < 3; ++tab)
        tabSSTab2->addTab(buildRadiologyPage(tab), captions.at(tab));
    tabSSTab2->addTab(buildLabPage(), captions.at(3));
    tabSSTab2->addTab(buildHeartPage(), captions.at(4));
    tabSSTab2->addTab(buildRehabPage(), captions.at(5));
    tabSSTab2->addTab(buildDepartmentPage(true), captions.at(6));
    tabSSTab2->addTab(buildDepartmentPage(false), captions.at(7));
    rv->addWidget(tabSSTab2);

    // Both strips run their handler whenever their page changes, by a click or a caller.
    connect(tabSSTab1, &QTabWidget::currentChanged, this, [this](int) { tabSSTab1_Click(-1); });
    connect(tabSSTab2, &QTabWidget::currentChanged, this, [this](int) { tabSSTab2_Click(-1); });
}

QWidget* frmFinal::buildRadiologyPage(int tab)
{
    const RadiologyTab& t = kRadiology[tab];
    auto* page = new QWidget(tabSSTab2);
    auto* v = new QVBoxLayout(page);
    auto* grid = new QTableWidget(page);
    (tab == 0 ? mshflexXray : tab == 1 ? mshflexUltra : mshflexCT) = grid;
    SetUpResultGrid(grid, QString::fromLatin1(t.formatString), kRadiologyWidths);
    v->addWidget(grid, 2);

    auto* pane = new QHBoxLayout;
    auto* info = new QGridLayout;
    const char* const captions[6] = {"Trans. No.", "Trans. Date",  "Result Date",
                                     "Exam. Name", "No. of Films", t.doctorCaption};
    for (int i = 0; i < 6; ++i) {
        lblXrayInfo[t.caption[i]] = new QLabel(QString::fromLatin1(captions[i]), page);
        lblXrayInfo[t.value[i]] = new QLabel(page);
        lblXrayInfo[t.value[i]]->setFrameShape(QFrame::Panel);
        lblXrayInfo[t.value[i]]->setFrameShadow(QFrame::Sunken);
        lblXrayInfo[t.value[i]]->setMinimumWidth(160);
        lblXrayInfo[t.value[i]]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        info->addWidget(lblXrayInfo[t.caption[i]], i, 0);
        info->addWidget(lblXrayInfo[t.value[i]], i, 1);
    }
    info->setRowStretch(6, 1);
    pane->addLayout(info);

    QGroupBox*& frame = tab == 0 ? fraXray : tab == 1 ? fraUltra : fraCT;
    QTextEdit*& box = tab == 0 ? txtXrayInterp : tab == 1 ? txtUltraInterp : txtCTInterp;
    frame = new QGroupBox(QStringLiteral("Interpretation"), page);
    auto* fv = new QVBoxLayout(frame);
    box = readOnlyBox(frame);
    fv->addWidget(box);
    pane->addWidget(frame, 1);
    v->addLayout(pane, 3);

    std::array<QPushButton*, 3>& buttons = tab == 0 ? cmdResultX : tab == 1 ? cmdResultU : cmdCTexit;
    auto* row = new QHBoxLayout;
    row->addStretch();
    buttons[0] = new QPushButton(QStringLiteral("Refresh"), page);
    buttons[2] = new QPushButton(QStringLiteral("Print"), page);
    buttons[1] = exitButton(page);
    row->addWidget(buttons[0]);
    row->addWidget(buttons[2]);
    row->addWidget(buttons[1]);
    v->addLayout(row);
    // X-ray and ultrasound print once a row was clicked; the CT scan from the start.
    buttons[2]->setEnabled(tab == 2);

    for (int i = 0; i < 3; ++i)
        connect(buttons[i], &QPushButton::clicked, this, [this, tab, i] {
            ui::guarded(ctx_, this, QStringLiteral("show the radiology results"), [this, tab, i] {
                if (tab == 0)
                    cmdResultX_Click(i);
                else if (tab == 1)
                    cmdResultU_Click(i);
                else
                    cmdCTexit_Click(i);
            });
        });
    connect(grid, &QTableWidget::cellClicked, this, [this, tab] {
        ui::guarded(ctx_, this, QStringLiteral("show the result"), [this, tab] { showRadiologyRow(tab); });
    });
    return page;
}

QWidget* frmFinal::buildRehabPage()
{
    auto* page = new QWidget(tabSSTab2);
    auto* g = new QGridLayout(page);
    auto* left = new QVBoxLayout;
    lblPT = new QLabel(QStringLiteral("List of Examinations"), page);
    mshflexPT = new QTableWidget(page);
    SetUpResultGrid(mshflexPT, kRehabFormat, kRehabWidths);
    left->addWidget(lblPT);
    left->addWidget(mshflexPT, 1);
    g->addLayout(left, 0, 0);
    const QStringList titles = {QStringLiteral("Result"), QStringLiteral("Initial Evaluation"),
                                QStringLiteral("Endorsement")};
    for (int i = 0; i < 3; ++i) {
        fraPT[i] = new QGroupBox(titles.at(i), page);
        auto* fv = new QVBoxLayout(fraPT[i]);
        txtPT[i] = readOnlyBox(fraPT[i]);
        txtPT[i]->setAcceptRichText(false);
        fv->addWidget(txtPT[i]);
    }
    // Result top right, endorsement under the grid, initial evaluation bottom right.
    g->addWidget(fraPT[0], 0, 1);
    g->addWidget(fraPT[2], 1, 0);
    g->addWidget(fraPT[1], 1, 1);
    connect(mshflexPT, &QTableWidget::cellClicked, this, [this] { mshflexPT_Click(); });
    return page;
}

QWidget* frmFinal::buildDepartmentPage(bool nuclear)
{
    auto* page = new QWidget(tabSSTab2);
    auto* v = new QVBoxLayout(page);
    std::array<QLabel*, 10>& info = nuclear ? lblNuclearInfo : lblPulmoInfo;
    // Caption index beside each value label (5 to 9).
    const std::array<int, 5> captionOf =
        nuclear ? std::array<int, 5>{0, 2, 4, 1, 3} : std::array<int, 5>{0, 1, 2, 3, 4};
    const QStringList captionText = {QStringLiteral("Trans. No."), QStringLiteral("Trans. Date"),
                                     QStringLiteral("Result Date"), QStringLiteral("Exam. Name"),
                                     nuclear ? QStringLiteral("Attending Dr.") : QStringLiteral("Doctor")};
    for (int k = 0; k < 5; ++k) {
        info[captionOf[k]] = new QLabel(captionText.at(k), page);
        info[5 + k] = new QLabel(page);
        info[5 + k]->setFrameShape(QFrame::Panel);
        info[5 + k]->setFrameShadow(QFrame::Sunken);
        info[5 + k]->setMinimumWidth(140);
    }
    // First row: transaction number, result date, doctor; second: transaction date, examination.
    auto* top = new QGridLayout;
    const int firstRow[3] = {5, 7, 9};
    const int secondRow[2] = {6, 8};
    for (int i = 0; i < 3; ++i) {
        top->addWidget(info[captionOf[firstRow[i] - 5]], 0, 2 * i);
        top->addWidget(info[firstRow[i]], 0, 2 * i + 1);
    }
    for (int i = 0; i < 2; ++i) {
        top->addWidget(info[captionOf[secondRow[i] - 5]], 1, 2 * i);
        top->addWidget(info[secondRow[i]], 1, 2 * i + 1);
    }
    v->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    const int interpHead = nuclear ? 6 : 10;
    const int listHead = nuclear ? 7 : 11;
    lblHead[interpHead] = new QLabel(QStringLiteral("Interpretation"), page);
    QGroupBox*& frame = nuclear ? fraInterpretation : fraPulmo;
    QTextEdit*& box = nuclear ? txtNucInterp : txtPulmoInterpretation;
    frame = new QGroupBox(page);
    auto* fv = new QVBoxLayout(frame);
    box = readOnlyBox(frame);
    box->setAcceptRichText(false);
    // The pulmonary box takes typing; nothing stores it.
    box->setReadOnly(nuclear);
    fv->addWidget(box);
    left->addWidget(lblHead[interpHead]);
    left->addWidget(frame, 1);
    body->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    lblHead[listHead] = new QLabel(QStringLiteral("List of Examinations"), page);
    QTableWidget*& grid = nuclear ? mshflexNuclear : mshflexPulmo;
    grid = new QTableWidget(page);
    SetUpResultGrid(grid, kDepartmentFormat, kDepartmentWidths);
    right->addWidget(lblHead[listHead]);
    right->addWidget(grid, 1);
    std::array<QPushButton*, 2>& buttons = nuclear ? cmdNuclear : cmdPulmo;
    buttons[0] = new QPushButton(QStringLiteral("Refresh"), page);
    buttons[1] = exitButton(page);
    auto* row = new QHBoxLayout;
    row->addWidget(buttons[0]);
    row->addWidget(buttons[1]);
    row->addStretch();
    right->addLayout(row);
    body->addLayout(right, 1);
    v->addLayout(body, 1);

    for (int i = 0; i < 2; ++i)
        connect(buttons[i], &QPushButton::clicked, this, [this, nuclear, i] {
            ui::guarded(ctx_, this, QStringLiteral("show the results"), [this, nuclear, i] {
                if (nuclear)
                    cmdNuclear_Click(i);
                else
                    cmdPulmo_Click(i);
            });
        });
    connect(grid, &QTableWidget::cellClicked, this, [this, nuclear] {
        if (nuclear)
            mshflexNuclear_Click();
        else
            mshflexPulmo_Click();
    });
    return page;
}

// --- The page strips --------------------------------------------------------

bool frmFinal::runLoader(const QString& action, void (frmFinal::*loader)())
{
    return ui::guarded(ctx_, this, action, [this, loader] { (this->*loader)(); });
}

void frmFinal::tabSSTab1_Click(int previousTab)
{
    Q_UNUSED(previousTab);
    auto& w = ctx_.workbench;
    switch (tabSSTab1->currentIndex()) {
    case 2:
        if (w.gFinalXrayTabFlag && runLoader(QStringLiteral("load the x-ray results"), &frmFinal::Get_XrayResults))
            w.gFinalXrayTabFlag = false;
        break;
    case 3:
        runLoader(QStringLiteral("load the vital signs"), &frmFinal::Get_VitalSigns);
        mskBloodP->setFocus();
        break;
    case 4:
        runLoader(QStringLiteral("load the patient profile"), &frmFinal::Get_PatientProfile);
        break;
    case 5:
        if (w.gFinalSummaryTabFlag &&
            runLoader(QStringLiteral("load the confinement periods"), &frmFinal::Get_ConfinementPeriod))
            w.gFinalSummaryTabFlag = false;
        break;
    case 6:
        runLoader(QStringLiteral("load the summary of medicines"), &frmFinal::Load_SummaryOfMedicines);
        break;
    default:
        break;
    }
}

void frmFinal::tabSSTab2_Click(int previousTab)
{
    Q_UNUSED(previousTab);
    struct Page {
        bool core::WorkbenchValues::*flag;
        void (frmFinal::*loader)();
        const char* action;
    };
    static const Page pages[8] = {
        {&core::WorkbenchValues::gFinalXrayTabFlag, &frmFinal::Get_XrayResults, "load the x-ray results"},
        {&core::WorkbenchValues::gFinalUltrasoundTabFlag, &frmFinal::Get_UltraResults, "load the ultrasound results"},
        {&core::WorkbenchValues::gFinalCTTabFlag, &frmFinal::Get_CTResults, "load the CT-scan results"},
        {&core::WorkbenchValues::gFinalLabTabFlag, &frmFinal::Get_LabResults, "load the laboratory results"},
        {&core::WorkbenchValues::gFinalHeartTabFlag, &frmFinal::Get_HeartResults, "load the heart station results"},
        {&core::WorkbenchValues::gFinalRehabTabFlag, &frmFinal::Get_PTResults,
         "load the rehabilitation medicine results"},
        {&core::WorkbenchValues::gFinalNuclearTabFlag, &frmFinal::Get_NuclearResults, "load the nuclear results"},
        {&core::WorkbenchValues::gFinalPulmonaryTabFlag, &frmFinal::Get_PulmoResults, "load the pulmonary results"},
    };
    const int tab = tabSSTab2->currentIndex();
    if (tab < 0 || tab > 7)
        return;
    bool& flag = ctx_.workbench.*(pages[tab].flag);
    // The flag is cleared only once the loader has run through.
    if (flag && runLoader(QString::fromLatin1(pages[tab].action), pages[tab].loader))
        flag = false;
}

void frmFinal::cmdResultX_Click(int index)
{
    if (index == 0)
        Get_XrayResults();
    else if (index == 2)
        printRadiology(0);
    else
        cmdExit_Click();
}

void frmFinal::cmdResultU_Click(int index)
{
    if (index == 0)
        Get_UltraResults();
    else if (index == 2)
        printRadiology(1);
    else
        cmdExit_Click();
}

void frmFinal::cmdCTexit_Click(int index)
{
    if (index == 0)
        Get_CTResults();
    else if (index == 2)
        printRadiology(2);
    else
        cmdExit_Click();
}

void frmFinal::cmdNuclear_Click(int index)
{
    if (index == 0)
        Get_NuclearResults();
    else
        cmdExit_Click();
}

void frmFinal::cmdPulmo_Click(int index)
{
    if (index == 0)
        Get_PulmoResults();
    else
        cmdExit_Click();
}

// --- Radiology --------------------------------------------------------------

void frmFinal::Get_XrayResults()
{
    loadRadiology(0);
}

void frmFinal::Get_UltraResults()
{
    loadRadiology(1);
}

void frmFinal::Get_CTResults()
{
    loadRadiology(2);
}

void frmFinal::loadRadiology(int tab)
{
    const RadiologyTab& t = kRadiology[tab];
    QTableWidget* grid = tab == 0 ? mshflexXray : tab == 1 ? mshflexUltra : mshflexCT;
    QTextEdit* box = tab == 0 ? txtXrayInterp : tab == 1 ? txtUltraInterp : txtCTInterp;
    if (tab == 0) {
        // The x-ray load empties the value labels of all three panes.
        for (int i = 6; i <= 17; ++i)
            lblXrayInfo[i]->clear();
        for (int i = 24; i <= 29; ++i)
            lblXrayInfo[i]->clear();
        paneAdmission_ = {};
    }
    box->clear();
    const QString format = QString::fromLatin1(t.formatString);
    // The hospital number goes as the banner holds it, bound.
    db::Recordset rs = readForGrid(grid, format, kRadiologyWidths, [&] {
        return ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QString::fromLatin1(t.procedure),
                                       {txtPno->text()});
    });
    ShowResultGrid(grid, format, kRadiologyWidths, rs,
                   {QStringLiteral("TRANS. NO"), QStringLiteral("EXAM. NAME"), QStringLiteral("TRANS. DATE"),
                    QStringLiteral("RESULT DATE"), QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"),
                    t.middleName ? QStringLiteral("Dr. MiddleName") : QString(), QStringLiteral("INTERPRETATION"),
                    QStringLiteral("IdNum")});
}

void frmFinal::mshflexXray_Click()
{
    showRadiologyRow(0);
}

void frmFinal::mshflexUltra_Click()
{
    showRadiologyRow(1);
}

void frmFinal::mshflexCT_Click()
{
    showRadiologyRow(2);
}

void frmFinal::showRadiologyRow(int tab)
{
    const RadiologyTab& t = kRadiology[tab];
    QTableWidget* grid = tab == 0 ? mshflexXray : tab == 1 ? mshflexUltra : mshflexCT;
    QTextEdit* box = tab == 0 ? txtXrayInterp : tab == 1 ? txtUltraInterp : txtCTInterp;
    std::array<QPushButton*, 3>& buttons = tab == 0 ? cmdResultX : tab == 1 ? cmdResultU : cmdCTexit;
    if (tab != 2)
        buttons[2]->setEnabled(true);
    // Transaction number, dates, exam and doctor (the film count is not touched).
    for (int i : {0, 1, 2, 3, 5})
        lblXrayInfo[t.value[i]]->clear();
    box->clear();
    paneAdmission_[tab].clear();
    if (grid->rowCount() <= 1)
        return;
    const int row = std::max(1, grid->currentRow());
    lblXrayInfo[t.value[0]]->setText(ResultCell(grid, row, 1));
    lblXrayInfo[t.value[1]]->setText(ResultCell(grid, row, 3));
    lblXrayInfo[t.value[2]]->setText(ResultCell(grid, row, 4));
    lblXrayInfo[t.value[3]]->setText(ResultCell(grid, row, 2));
    lblXrayInfo[t.value[5]]->setText(doctorText(grid, row));
    box->setHtml(shared::RichTextToHtml(ResultCell(grid, row, 8)));
    paneAdmission_[tab] = ResultCell(grid, row, 9);
}

void frmFinal::printRadiology(int tab)
{
    const RadiologyTab& t = kRadiology[tab];
    const QString transNum = lblXrayInfo[t.value[0]]->text();
    const QString resultDate = lblXrayInfo[t.value[2]]->text();
    const QString employee = shared::ReportEmployeeCode(ctx_);
    const QVariantList values = {QString::fromLatin1(t.sectionTitle),
                                 ctx_.hospital.gCompany,
                                 ctx_.hospital.gAddress1,
                                 employee,
                                 transNum,
                                 employee,
                                 QString::fromLatin1(t.doctorTitle),
                                 resultDate,
                                 paneAdmission_[tab], // the admission of the row the pane shows
                                 QString::fromLatin1(t.sectionCode),
                                 transNum,
                                 QString::fromLatin1(t.heading),
                                 resultDate};
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\radioresult.rpt")), values);
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Radiology Test"), true, this);
}

// --- Rehabilitation, nuclear and pulmonary ----------------------------------

void frmFinal::Get_PTResults()
{
    for (QTextEdit* box : txtPT)
        box->clear();
    db::Recordset rs = readForGrid(mshflexPT, kRehabFormat, kRehabWidths, [&] {
        return ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_GetPT"), {txtId->text()});
    });
    mshflexPT->setEnabled(!rs.eof());
    ShowResultGrid(mshflexPT, kRehabFormat, kRehabWidths, rs,
                   {QStringLiteral("REF. NO"), QStringLiteral("REQ. NO"), QStringLiteral("EXAM. NAME"),
                    QStringLiteral("RESULT DATE"), QStringLiteral("result"), QStringLiteral("INITIALEVALUATION"),
                    QStringLiteral("Endorsement")});
}

void frmFinal::Get_NuclearResults()
{
    loadDepartment(true);
}

void frmFinal::Get_PulmoResults()
{
    loadDepartment(false);
}

void frmFinal::loadDepartment(bool nuclear)
{
    QTableWidget* grid = nuclear ? mshflexNuclear : mshflexPulmo;
    std::array<QLabel*, 10>& info = nuclear ? lblNuclearInfo : lblPulmoInfo;
    for (int i = 5; i <= 9; ++i)
        info[i]->clear();
    (nuclear ? txtNucInterp : txtPulmoInterpretation)->clear();
    db::Recordset rs = readForGrid(grid, kDepartmentFormat, kDepartmentWidths, [&] {
        return ctx_.db().callProcedure(QStringLiteral("STATION"),
                                       nuclear ? QStringLiteral("Nurse_GetNuclear") : QStringLiteral("Nurse_GetPulmo"),
                                       {txtId->text()});
    });
    // No result: the header and one empty row, and the grid takes no clicks.
    grid->setEnabled(!rs.eof());
    ShowResultGrid(grid, kDepartmentFormat, kDepartmentWidths, rs,
                   {QStringLiteral("TRANS. NO."), QStringLiteral("EXAM. NAME"), QStringLiteral("TRANS. DATE"),
                    QStringLiteral("RESULT DATE"), QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"),
                    QStringLiteral("Dr. MiddleName"), QStringLiteral("INTERPRETATION")});
}

void frmFinal::mshflexPT_Click()
{
    for (QTextEdit* box : txtPT)
        box->clear();
    const int row = mshflexPT->currentRow();
    if (row < 1)
        return;
    for (int i = 0; i < 3; ++i)
        txtPT[i]->setPlainText(ResultCell(mshflexPT, row, 5 + i));
}

void frmFinal::mshflexNuclear_Click()
{
    showDepartmentRow(true);
}

void frmFinal::mshflexPulmo_Click()
{
    showDepartmentRow(false);
}

void frmFinal::showDepartmentRow(bool nuclear)
{
    QTableWidget* grid = nuclear ? mshflexNuclear : mshflexPulmo;
    std::array<QLabel*, 10>& info = nuclear ? lblNuclearInfo : lblPulmoInfo;
    QTextEdit* box = nuclear ? txtNucInterp : txtPulmoInterpretation;
    for (int i = 5; i <= 9; ++i)
        info[i]->clear();
    box->clear();
    if (grid->rowCount() <= 1)
        return;
    const int row = std::max(1, grid->currentRow());
    info[5]->setText(ResultCell(grid, row, 1));
    info[6]->setText(ResultCell(grid, row, 3));
    info[7]->setText(ResultCell(grid, row, 4));
    info[8]->setText(ResultCell(grid, row, 2));
    info[9]->setText(doctorText(grid, row));
    box->setPlainText(ResultCell(grid, row, 8));
}

} // namespace workbench
