// The workbench's record pages that load on every visit: the vital signs
// (listed and recorded), the nursing profile with its allergies, and the
// summary of medicines edited in place.

#include "workbench/ClinicalRecord.h"
#include "workbench/ResultGrid.h"
#include "workbench/frmFinal.h"

#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/session/SessionContext.h"
#include "components/wardwork/RequestList.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/reports/ReportFrame.h"
#include "ui/CellEditor.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace workbench {

namespace {

constexpr int kTwipsPerPixel = 15;

const QString kVitalFormat =
    QStringLiteral("  |<Date / Time         |<Blood Pressure        |<Temperature |<Respiratory "
                   "Rate|<Pulse Rate |<Encoder");
const QList<int> kVitalWidths = {1900, 1200, 1050, 1250, 950, 750};
const QStringList kVitalFields = {QStringLiteral("DATE / TIME"), QStringLiteral("BLOOD PRESSURE"),
                                  QStringLiteral("Temperature"), QStringLiteral("RESPIRATORY RATE"),
                                  QStringLiteral("PULSE RATE"),  QStringLiteral("Encoder")};
// The summary's columns 0 to 6, in twips.
constexpr std::array<int, 7> kSummaryWidths{{0, 0, 2200, 3500, 1500, 1500, 2200}};

// Enter in a box is taken as Tab: the focus moves on to the next box.
class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QWidget* box) : QObject(box) { box->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* w = static_cast<QWidget*>(watched);
                if (QWidget* next = w->nextInFocusChain())
                    next->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return false;
    }
};

QPushButton* pictureExit(QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setIcon(parent->style()->standardIcon(QStyle::SP_DialogCloseButton));
    b->setToolTip(QStringLiteral("Exit"));
    b->setAccessibleName(QStringLiteral("Exit"));
    return b;
}

QTextEdit* noteBox(QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    return box;
}

QList<bool> ticksOf(QCheckBox* const* boxes, int count)
{
    QList<bool> out;
    for (int i = 0; i < count; ++i)
        out << boxes[i]->isChecked();
    return out;
}

// Sets the boxes to the ticks without running their Click handling.
void showTicks(QCheckBox* const* boxes, const QList<bool>& ticks)
{
    for (int i = 0; i < ticks.size(); ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(ticks.at(i));
    }
}

QList<db::ProcArg> procArgs(const QVariantList& values)
{
    return QList<db::ProcArg>(values.begin(), values.end());
}

QString textOf(const db::Recordset& rs, const QString& field)
{
    return rs.isNull(field) ? QString() : rs.value(field).toString();
}

} // namespace

// --- Building ---------------------------------------------------------------

void frmFinal::buildVitalSigns(QWidget* page)
{
    // The list on the left, the entry beside it at the top.
    auto* v = new QHBoxLayout(page);
    QTableWidget* grid = mshflexProcessed[3];
    grid->setParent(page);
    SetUpResultGrid(grid, kVitalFormat, kVitalWidths);
    v->addWidget(grid, 1);

    auto* lower = new QVBoxLayout;
    frame5 = new QGroupBox(QStringLiteral("Vital Sign Data Entry:"), page);
    auto* g = new QGridLayout(frame5);
    mskBloodP = new QLineEdit(frame5);
    mskBloodP->setInputMask(kBloodPressureMask);
    mskTemp = new QLineEdit(frame5);
    mskTemp->setInputMask(kTemperatureMask);
    txtRespiratoryrate = new QLineEdit(frame5);
    txtPulserate = new QLineEdit(frame5);
    mskBloodP->setObjectName(QStringLiteral("mskBloodP"));
    mskTemp->setObjectName(QStringLiteral("mskTemp"));
    txtRespiratoryrate->setObjectName(QStringLiteral("txtRespiratoryrate"));
    txtPulserate->setObjectName(QStringLiteral("txtPulserate"));
    const QStringList labels = {QStringLiteral("Blood Pressure"), QStringLiteral("Temperature"),
                                QStringLiteral("Respiratory Rate"), QStringLiteral("Pulse Rate")};
    const std::array<QLineEdit*, 4> boxes{{mskBloodP, mskTemp, txtRespiratoryrate, txtPulserate}};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(labels.at(i), frame5);
        l->setBuddy(boxes[i]);
        g->addWidget(l, i, 0);
        g->addWidget(boxes[i], i, 1);
        boxes[i]->setMaximumWidth(140);
        new EnterMovesOn(boxes[i]);
        if (i > 0)
            setTabOrder(boxes[i - 1], boxes[i]);
    }
    components::KeyPressFilter::install(txtRespiratoryrate, RateBoxKey);
    components::KeyPressFilter::install(txtPulserate, RateBoxKey);
    lower->addWidget(frame5);

    auto* buttons = new QHBoxLayout;
    cmdSaveVitalSign = new QPushButton(QStringLiteral("&Save"), page);
    cmdVitalExit[1] = new QPushButton(QStringLiteral("&Refresh"), page);
    cmdVitalExit[0] = pictureExit(page);
    buttons->addWidget(cmdSaveVitalSign);
    buttons->addWidget(cmdVitalExit[1]);
    buttons->addWidget(cmdVitalExit[0]);
    lower->addLayout(buttons);
    lower->addStretch();
    v->addLayout(lower);
    setTabOrder(txtPulserate, cmdSaveVitalSign);

    ui::connectGuarded(ctx_, cmdSaveVitalSign, &QPushButton::clicked, this, QStringLiteral("save the vital signs"),
                       [this] { cmdSaveVitalSign_Click(); });
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(ctx_, cmdVitalExit[i], &QPushButton::clicked, this,
                           i == 0 ? QStringLiteral("close the workbench") : QStringLiteral("load the vital signs"),
                           [this, i] { cmdVitalExit_Click(i); });
}

void frmFinal::buildProfile(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    for (QGroupBox*& f : frameProfile)
        f = new QGroupBox(page);
    QGroupBox* frame6 = frameProfile[0];
    QGroupBox* frame7 = frameProfile[1];
    frame7->setTitle(QStringLiteral("Physical Examinations:"));
    frameProfile[2]->setTitle(QStringLiteral("Past History:"));
    frameProfile[3]->setTitle(QStringLiteral("Allergies:"));
    frameProfile[4]->setTitle(QStringLiteral("Personal and Social History:"));
    frameProfile[5]->setTitle(QStringLiteral("Family History:"));

    // The admission's data, written by the banner load.
    auto* g6 = new QGridLayout(frame6);
    auto admissionBox = [&](QLineEdit*& b, const QString& label, int row, int col) {
        b = new QLineEdit(frame6);
        b->setReadOnly(true);
        b->setText(QStringLiteral(" "));
        g6->addWidget(new QLabel(label, frame6), row, col);
        g6->addWidget(b, row, col + 1);
    };
    admissionBox(txtImpression, QStringLiteral("Impression:"), 0, 0);
    admissionBox(txtChiefComplaints, QStringLiteral("Chief Complaints:"), 1, 0);
    admissionBox(txtADMDiagnosis, QStringLiteral("Admitting Diagnosis:"), 0, 2);
    admissionBox(txtMannerOfAdmission, QStringLiteral("Manner of Admission:"), 1, 2);
    txtBriefHistory = noteBox(frame6);
    txtBriefHistory->setMaximumHeight(60);
    g6->addWidget(new QLabel(QStringLiteral("Brief History:"), frame6), 2, 0);
    g6->addWidget(txtBriefHistory, 2, 1, 1, 3);
    // The admission beside the examinations: the page keeps within a 1024 x 768 screen.
    auto* top = new QHBoxLayout;
    top->addWidget(frame6, 2);
    v->addLayout(top);

    auto* g7 = new QGridLayout(frame7);
    const QStringList exams = {
        QStringLiteral("Skin:"),      QStringLiteral("Head/Neck:"),   QStringLiteral("Thorax:"),
        QStringLiteral("Abdomen:"),   QStringLiteral("Extremeties:"), QStringLiteral("Lymp Nodes:"),
        QStringLiteral("Genitalia:"), QStringLiteral("Rectal:"),      QStringLiteral("Neurological:")};
    QTextEdit** examBoxes[9] = {&txtSkin,      &txtHeadNeck,  &txtThorax, &txtAbdomen,     &txtExtremeties,
                                &txtLympNodes, &txtGenitalia, &txtRectal, &txtNeurological};
    for (int i = 0; i < 9; ++i) {
        *examBoxes[i] = noteBox(frame7);
        (*examBoxes[i])->setMaximumHeight(44);
        g7->addWidget(new QLabel(exams.at(i), frame7), i / 3, (i % 3) * 2);
        g7->addWidget(*examBoxes[i], i / 3, (i % 3) * 2 + 1);
    }
    new EnterMovesOn(txtLympNodes);
    top->addWidget(frame7, 3);

    auto checks = [this](QGroupBox* frame, const ProfileGroup& group, QCheckBox** boxes, int columns) {
        auto* g = new QGridLayout(frame);
        g->setVerticalSpacing(2);
        for (int i = 0; i < group.captions.size(); ++i) {
            boxes[i] = new QCheckBox(group.captions.at(i), frame);
            g->addWidget(boxes[i], i / columns, i % columns);
        }
        return g;
    };
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    checks(frameProfile[2], PastHistoryGroup(), chkPH.data(), 6);
    left->addWidget(frameProfile[2]);
    auto* social = new QHBoxLayout;
    checks(frameProfile[4], PersonalHistoryGroup(), chkPSH.data(), 1);
    QGridLayout* family = checks(frameProfile[5], FamilyHistoryGroup(), chkFH.data(), 4);
    txtFMOthers = noteBox(frameProfile[5]);
    txtFMOthers->setMaximumHeight(40);
    family->addWidget(txtFMOthers, 2, 0, 1, 4);
    social->addWidget(frameProfile[4]);
    social->addWidget(frameProfile[5], 1);
    left->addLayout(social);
    middle->addLayout(left, 3);
    QGridLayout* allergies = checks(frameProfile[3], AllergyGroup(), chkAllergy.data(), 2);
    txtAllergyOthers = noteBox(frameProfile[3]);
    txtAllergyOthers->setMaximumHeight(50);
    allergies->addWidget(txtAllergyOthers, 6, 0, 1, 2);
    middle->addWidget(frameProfile[3], 2);
    v->addLayout(middle);

    // Below the strip's visible area in the hospital's layout: kept, not shown.
    txtOtherPE = new QLineEdit(page);
    txtOtherPE->setVisible(false);
    cmdUpdate = new QPushButton(QStringLiteral("&Edit"), page);
    cmdUpdate->setEnabled(false);
    cmdUpdate->setVisible(false);

    auto* row = new QHBoxLayout;
    row->addStretch();
    cmdEDit = new QPushButton(QStringLiteral("&Edit"), page);
    cmdSaveprofile = new QPushButton(QStringLiteral("&Save"), page);
    cmdEXitProfile = pictureExit(page);
    cmdEDit->setVisible(false);
    cmdSaveprofile->setVisible(false);
    row->addWidget(cmdEDit);
    row->addWidget(cmdSaveprofile);
    row->addWidget(cmdEXitProfile);
    v->addLayout(row);
    v->addStretch();

    for (QGroupBox* f : frameProfile)
        f->setEnabled(false);

    for (int i = 0; i < 12; ++i)
        connect(chkAllergy[i], &QCheckBox::clicked, this, [this, i] { chkAllergy_Click(i); });
    for (int i = 0; i < 18; ++i)
        connect(chkPH[i], &QCheckBox::clicked, this, [this, i] { chkPH_Click(i); });
    for (int i = 0; i < 8; ++i)
        connect(chkFH[i], &QCheckBox::clicked, this, [this, i] { chkFH_Click(i); });
    connect(cmdEDit, &QPushButton::clicked, this, [this] { cmdEDit_Click(); });
    ui::connectGuarded(ctx_, cmdSaveprofile, &QPushButton::clicked, this, QStringLiteral("save the patient profile"),
                       [this] { cmdSaveprofile_Click(); });
    ui::connectGuarded(ctx_, cmdEXitProfile, &QPushButton::clicked, this, QStringLiteral("close the workbench"),
                       [this] { cmdEXitProfile_Click(); });
}

void frmFinal::buildSummary(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    frameSummary = new QGroupBox(QStringLiteral("List Of Medicines"), page);
    auto* fv = new QVBoxLayout(frameSummary);
    flxSummary = new QTableWidget(2, 7, frameSummary);
    flxSummary->verticalHeader()->setVisible(false);
    flxSummary->horizontalHeader()->setVisible(false);
    flxSummary->horizontalHeader()->setMinimumSectionSize(0);
    flxSummary->setWordWrap(false);
    T1 = new QLineEdit(frameSummary);
    AutoReturn = new QCheckBox(QStringLiteral("Auto Return to Col. 1"), frameSummary);
    fv->addWidget(flxSummary, 1);
    fv->addWidget(AutoReturn);
    v->addWidget(frameSummary, 1);
    ui::CellEditorOptions options;
    options.skippedColumn = 3;
    options.autoReturnColumn = 2;
    options.showAutoReturn = true;
    // The editor takes what the nurse types; the cells have no length of their own.
    options.maxLength = 32767;
    summaryEditor = new ui::CellEditor(flxSummary, T1, AutoReturn, options);

    auto* row = new QHBoxLayout;
    row->addStretch();
    const QStringList captions = {QStringLiteral("&Exit"), QStringLiteral("&Save"), QStringLiteral("&Print/Save")};
    for (int i : {1, 2, 0}) {
        cmdSummary[i] = new QPushButton(captions.at(i), page);
        row->addWidget(cmdSummary[i]);
        ui::connectGuarded(ctx_, cmdSummary[i], &QPushButton::clicked, this,
                           i == 0 ? QStringLiteral("close the workbench")
                                  : QStringLiteral("save the summary of medicines"),
                           [this, i] { cmdSummary_Click(i); });
    }
    cmdSummary[1]->setVisible(false);
    cmdSummary[2]->setVisible(false);
    v->addLayout(row);
}

// --- Vital signs ------------------------------------------------------------

void frmFinal::Get_VitalSigns()
{
    QTableWidget* grid = mshflexProcessed[3];
    SetUpResultGrid(grid, kVitalFormat, kVitalWidths);
    db::Recordset rs =
        components::RequestList::instance(ctx_).GetRequests(ctx_.db(), txtId->text(), QStringLiteral("4"));
    FillResultGrid(grid, rs, kVitalFields);
    // A column narrower than its texts widens to them.
    for (int c = 1; c < grid->columnCount(); ++c) {
        const int laidOut = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        grid->setColumnWidth(c, std::max(laidOut, grid->columnWidth(c)));
    }
}

void frmFinal::cmdSaveVitalSign_Click()
{
    if (MaskedBoxEmpty(mskTemp->displayText()) || MaskedBoxEmpty(mskBloodP->displayText())) {
        ctx_.messages->show(this, QStringLiteral("Can't Save Incomplete Vital Signs"), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return;
    }
    db::Connection& c = ctx_.db();
    {
        auto tx = c.transaction();
        // Stamped with the server's clock as it is saved.
        const QDateTime stamp = c.serverNow();
        c.callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_UpdateVitalSigns"),
                        {txtId->text(), stamp, mskBloodP->displayText(), mskTemp->displayText(), txtPulserate->text(),
                         txtRespiratoryrate->text(), shared::ReportEmployeeCode(ctx_)});
        tx.commit();
    }
    mskBloodP->clear();
    mskTemp->clear();
    txtPulserate->clear();
    txtRespiratoryrate->clear();
    mskBloodP->setFocus();
    Get_VitalSigns();
}

void frmFinal::cmdVitalExit_Click(int index)
{
    if (index == 0)
        cmdExit_Click();
    else
        Get_VitalSigns();
}

// --- Patient profile --------------------------------------------------------

void frmFinal::Get_PatientProfile()
{
    std::array<QCheckBox*, 12>& allergy = chkAllergy;
    QList<bool> allergyTicks(12, false);
    QList<bool> none18(18, false), none8(8, false), none3(3, false);
    showTicks(allergy.data(), allergyTicks);
    showTicks(chkPH.data(), none18);
    showTicks(chkFH.data(), none8);
    showTicks(chkPSH.data(), none3);
    for (QTextEdit* box : {txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes, txtGenitalia,
                           txtRectal, txtNeurological, txtBriefHistory})
        box->clear();
    ProfileCodes& codes = profileCodes;
    for (int i = 0; i < 5; ++i)
        codes.allergySlots[i].clear();

    // The person record's allergy codes.
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (finder && finder->ValidatePatient(txtPno->text())) {
        const components::FinderPatient& p = finder->PatientMaster();
        const components::FinderAllergy* person[5] = {&p.Allergy1, &p.Allergy2, &p.Allergy3, &p.Allergy4, &p.Allergy5};
        for (int i = 0; i < 5; ++i)
            codes.allergySlots[i] = person[i]->Code;
        TickStoredCodes(AllergyGroup(), allergyTicks,
                        QStringList(codes.allergySlots.begin(), codes.allergySlots.begin() + 5));
    }

    codes.pastHistory = {};
    codes.familyHistory = {};
    codes.personalHistory = {};
    const db::Recordset profile =
        ctx_.db().firstRows(QStringLiteral("SELECT * FROM STATION..tbNurseProfile WHERE Hospnum = ? AND IDNum = ?"), 1,
                            {txtPno->text(), txtId->text()});
    if (!profile.isEmpty()) {
        for (int i = 0; i < 4; ++i) {
            codes.pastHistory[i] = textOf(profile, QStringLiteral("PH%1").arg(i + 1));
            codes.familyHistory[i] = textOf(profile, QStringLiteral("FH%1").arg(i + 1));
        }
        for (int i = 0; i < 3; ++i)
            codes.personalHistory[i] = textOf(profile, QStringLiteral("PSH%1").arg(i + 1));
        txtBriefHistory->setPlainText(textOf(profile, QStringLiteral("briefhistory")));
        const QStringList columns = {
            QStringLiteral("PEskin"),      QStringLiteral("PEheadneck"),    QStringLiteral("PEthorax"),
            QStringLiteral("PEabdomen"),   QStringLiteral("PEextremeties"), QStringLiteral("PElympnodes"),
            QStringLiteral("PEgenitalia"), QStringLiteral("PErectal"),      QStringLiteral("PEneurological")};
        QTextEdit* boxes[9] = {txtSkin,      txtHeadNeck,  txtThorax, txtAbdomen,     txtExtremeties,
                               txtLympNodes, txtGenitalia, txtRectal, txtNeurological};
        for (int i = 0; i < 9; ++i)
            boxes[i]->setPlainText(textOf(profile, columns.at(i)));
        // Where the profile keeps the other family history and findings, they come back too.
        if (profile.hasField(QStringLiteral("FMOthers")))
            txtFMOthers->setPlainText(textOf(profile, QStringLiteral("FMOthers")));
        if (profile.hasField(QStringLiteral("OtherPE")))
            txtOtherPE->setText(textOf(profile, QStringLiteral("OtherPE")));
    }
    QList<bool> ph = none18, fh = none8, psh = none3;
    TickStoredCodes(PastHistoryGroup(), ph, QStringList(codes.pastHistory.begin(), codes.pastHistory.end()));
    TickStoredCodes(FamilyHistoryGroup(), fh, QStringList(codes.familyHistory.begin(), codes.familyHistory.end()));
    TickStoredCodes(PersonalHistoryGroup(), psh,
                    QStringList(codes.personalHistory.begin(), codes.personalHistory.end()));
    showTicks(chkPH.data(), ph);
    showTicks(chkFH.data(), fh);
    showTicks(chkPSH.data(), psh);

    const db::Recordset master = ctx_.db().firstRows(
        QStringLiteral("SELECT * FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"), 1, {txtPno->text()});
    if (!master.isEmpty()) {
        for (int i = 0; i < 12; ++i)
            codes.allergySlots[i] = textOf(master, QStringLiteral("AllergyID%1").arg(i + 1));
        txtAllergyOthers->setPlainText(textOf(master, QStringLiteral("Others")));
    }
    // The boxes show the person record's codes and the allergy master's together.
    TickStoredCodes(AllergyGroup(), allergyTicks, QStringList(codes.allergySlots.begin(), codes.allergySlots.end()));
    showTicks(allergy.data(), allergyTicks);
}

void frmFinal::limitCheck(const ProfileGroup& group, QCheckBox* const* boxes, int count, int index)
{
    // Only a tick can break the limit: stored data may show more boxes, and unticking one is always allowed.
    if (!boxes[index]->isChecked() || ticksOf(boxes, count).count(true) <= group.limit)
        return;
    ctx_.messages->show(this, group.limitMessage, QString(), ui::Icon::None, ui::Buttons::Ok);
    const QSignalBlocker quiet(boxes[index]);
    boxes[index]->setChecked(false);
}

void frmFinal::chkAllergy_Click(int index)
{
    limitCheck(AllergyGroup(), chkAllergy.data(), 12, index);
}

void frmFinal::chkPH_Click(int index)
{
    limitCheck(PastHistoryGroup(), chkPH.data(), 18, index);
}

void frmFinal::chkFH_Click(int index)
{
    limitCheck(FamilyHistoryGroup(), chkFH.data(), 8, index);
}

void frmFinal::cmdEDit_Click()
{
    for (QGroupBox* f : frameProfile)
        f->setEnabled(true);
}

ProfileTexts frmFinal::profileTexts() const
{
    ProfileTexts t;
    t.hospitalNumber = txtPno->text();
    t.admission = txtId->text();
    t.briefHistory = txtBriefHistory->toPlainText();
    const QTextEdit* boxes[9] = {txtSkin,      txtHeadNeck,  txtThorax, txtAbdomen,     txtExtremeties,
                                 txtLympNodes, txtGenitalia, txtRectal, txtNeurological};
    for (int i = 0; i < 9; ++i)
        t.examination[i] = boxes[i]->toPlainText();
    t.allergyOthers = txtAllergyOthers->toPlainText();
    t.familyOthers = txtFMOthers->toPlainText();
    t.otherFindings = txtOtherPE->text();
    return t;
}

void frmFinal::cmdSaveprofile_Click()
{
    ProfileCodes codes = profileCodes;
    const QStringList allergies = EncodeTicks(AllergyGroup(), ticksOf(chkAllergy.data(), 12), 5);
    for (int i = 0; i < 5; ++i)
        codes.allergySlots[i] = allergies.at(i);
    const QStringList ph = EncodeTicks(PastHistoryGroup(), ticksOf(chkPH.data(), 18), 4);
    const QStringList fh = EncodeTicks(FamilyHistoryGroup(), ticksOf(chkFH.data(), 8), 4);
    const QStringList psh = EncodeTicks(PersonalHistoryGroup(), ticksOf(chkPSH.data(), 3), 3);
    for (int i = 0; i < 4; ++i) {
        codes.pastHistory[i] = ph.at(i);
        codes.familyHistory[i] = fh.at(i);
    }
    for (int i = 0; i < 3; ++i)
        codes.personalHistory[i] = psh.at(i);
    const ProfileTexts texts = profileTexts();

    db::Connection& c = ctx_.db();
    {
        // The allergy master and the nursing profile are written together or not at all.
        auto tx = c.transaction();
        c.callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("Nurse_Save_Allergy"),
                        procArgs(AllergySaveValues(texts, codes)));
        c.callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("Nurse_Save_Profile"),
                        procArgs(ProfileSaveValues(texts, codes, c.serverNow(), shared::ReportEmployeeCode(ctx_))));
        tx.commit();
    }
    profileCodes = codes;
    ctx_.messages->information(this, QStringLiteral("Patient Profile successfully save.."));
    for (QGroupBox* f : frameProfile)
        f->setEnabled(false);
}

void frmFinal::cmdEXitProfile_Click()
{
    if (txtPatient->text().startsWith(QLatin1Char(' ')))
        return;
    cmdExit_Click();
}

// --- Summary of medicines ---------------------------------------------------

void frmFinal::initializetable()
{
    if (flxSummary->columnCount() < int(kSummaryWidths.size()))
        flxSummary->setColumnCount(int(kSummaryWidths.size()));
    for (int c = 0; c < int(kSummaryWidths.size()); ++c)
        flxSummary->setColumnWidth(c, kSummaryWidths[c] / kTwipsPerPixel);
}

void frmFinal::Load_SummaryOfMedicines()
{
    components::SessionContext& session = components::SessionContext::instance(ctx_);
    const QString admission = txtId->text();
    session.CheckSummary(admission);
    // Without a stored summary the check has just read the medicines given: they are shown as read.
    std::optional<db::Recordset> given =
        session.blnCheckSummary() ? std::nullopt : session.takeMedicinesGiven(admission);
    db::Recordset rs =
        given ? std::move(*given)
              : ctx_.db().callProcedure(QStringLiteral("Hemodialysis"),
                                        session.blnCheckSummary() ? QStringLiteral("spKidney_LoadupdatedSummary")
                                                                  : QStringLiteral("spKidney_ListOfDrugs"),
                                        {admission});
    const QStringList fields = rs.fields();
    const int rows = rs.recordCount();
    QTableWidget* grid = flxSummary;
    const QSignalBlocker quiet(grid);
    GridBatch batch(grid);
    grid->setColumnCount(std::max(int(kSummaryWidths.size()), int(fields.size()) + 1));
    grid->setRowCount(1 + rows);
    const QBrush fixedBack = grid->palette().button();
    const QBrush fixedText = grid->palette().buttonText();
    // The fixed cells: the header row and the row numbers, kept while they read the same.
    auto fixed = [&](int r, int c, const QString& text) {
        if (const QTableWidgetItem* kept = grid->item(r, c); kept && kept->type() == QTableWidgetItem::Type &&
                                                             kept->flags() == Qt::NoItemFlags &&
                                                             kept->background() == fixedBack && kept->text() == text)
            return;
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFlags(Qt::NoItemFlags);
        item->setBackground(fixedBack);
        item->setForeground(fixedText);
        batch.setItem(r, c, item);
    };
    fixed(0, 0, QString());
    for (int f = 0; f < fields.size(); ++f)
        fixed(0, f + 1, fields.at(f));
    for (int c = int(fields.size()) + 1; c < grid->columnCount(); ++c)
        batch.setItem(0, c, nullptr);
    // Column 0 numbers every data row.
    for (int r = 1; r <= rows; ++r)
        fixed(r, 0, SummaryRowNumber(r));
    // The previous rows' edits go: every data cell shows the result as read.
    WriteResultCells(grid, rs);
    for (int r = 1; r <= rows; ++r)
        for (int c = int(fields.size()) + 1; c < grid->columnCount(); ++c)
            if (grid->item(r, c))
                batch.setItem(r, c, nullptr);
    if (rows > 0)
        grid->setCurrentCell(1, 2);
}

void frmFinal::saveSummary()
{
    components::SessionContext& session = components::SessionContext::instance(ctx_);
    db::Connection& c = ctx_.db();
    auto tx = c.transaction();
    c.execute(QStringLiteral("DELETE FROM HEMODIALYSIS..tbhemosummarymeds WHERE idnum = ?"), {txtId->text()});
    const int rows = flxSummary->rowCount() - 1;
    for (int i = 1; i <= rows; ++i)
        session.SaveSummaryMeds(txtId->text(), ResultCell(flxSummary, i, 2), ResultCell(flxSummary, i, 3),
                                ResultCell(flxSummary, i, 4), ResultCell(flxSummary, i, 5),
                                ResultCell(flxSummary, i, 6), ResultCell(flxSummary, i, 0));
    tx.commit();
}

void frmFinal::cmdSummary_Click(int index)
{
    if (index == 0) {
        cmdExit_Click();
        return;
    }
    saveSummary();
    if (index != 2)
        return;
    const QVariantList values = {txtId->text(), txtPatient->text(), txtAge->text(), txtRoom->text(),
                                 txtDoctor1->text()};
    shared::LoadHemoReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\SummaryMeds.RPT")), values);
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Print ChargeSlip"), false, this);
}

} // namespace workbench
