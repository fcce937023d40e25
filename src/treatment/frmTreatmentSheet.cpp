#include "treatment/frmTreatmentSheet.h"

#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "shared/reports/ReportFrame.h"
#include "ui/CellEditor.h"
#include "ui/ErrorBoundary.h"
#include "ui/MaskedBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace treatment {

std::optional<PaymentModeState> paymentModeRule(const QString& paymentMode)
{
    if (paymentMode == QLatin1String("PHILHEALTH") || paymentMode == QLatin1String("DSWD") ||
        paymentMode == QLatin1String("PCSO"))
        return PaymentModeState{true, false};
    if (paymentMode == QLatin1String("OTHERS(SPECIFY)"))
        return PaymentModeState{false, true};
    if (paymentMode == QLatin1String("CASHOUT"))
        return PaymentModeState{false, false};
    return std::nullopt;
}

namespace {

// Readings of the monitoring grid: the stored sheet holds rows 1 to 7.
constexpr int kReadingRows = 7;

const QString kTimeMask = QStringLiteral("99:99");

QLabel* label(const QString& caption)
{
    return new QLabel(caption);
}

// One row of a tab's grid: a caption, its boxes, and a trailing caption.
void addRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<QWidget*> boxes,
            const QString& unit = {})
{
    grid->addWidget(label(caption), row, 0);
    int column = 1;
    for (QWidget* w : boxes)
        grid->addWidget(w, row, column++);
    if (!unit.isEmpty())
        grid->addWidget(label(unit), row, column);
}

} // namespace

frmTreatmentSheet::frmTreatmentSheet(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmTreatmentSheet"));
    setWindowTitle(QStringLiteral("Treatment Sheet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    build();

    // Set-up: the mode, the first tabs, the lists (built above), the grid.
    if (ctx_.flow.gResultEntryMode == QLatin1String("RESULTENTRY"))
        cmdPrint->hide();
    sstabTreatment->setCurrentIndex(5);
    SSTab1->setCurrentIndex(0);
    flxDialysis->setCurrentCell(1, 0);

    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the treatment sheet"),
                       [this] { cmdSave_Click(); });
    ui::connectGuarded(ctx_, cmdPrint, &QPushButton::clicked, this, QStringLiteral("print the treatment sheet"),
                       [this] { cmdPrint_Click(); });
    connect(cmbPaymentMode, &QComboBox::currentTextChanged, this, [this] { cmbPaymentMode_Change(); });
    setFixedSize(sizeHint());
}

frmTreatmentSheet::~frmTreatmentSheet() = default;

QLineEdit* frmTreatmentSheet::text(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    texts_.insert(box->objectName(), box);
    return box;
}

QComboBox* frmTreatmentSheet::combo(const char* name, const QStringList& entries, bool completes)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItem(QStringLiteral(" "));
    box->addItems(entries);
    if (completes)
        box->completer()->setCompletionMode(QCompleter::InlineCompletion);
    else
        box->setCompleter(nullptr);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    box->setMinimumWidth(150);
    combos_.insert(box->objectName(), box);
    return box;
}

QButtonGroup* frmTreatmentSheet::options(const char* name, QRadioButton* (&buttons)[2], const QString& first,
                                         const QString& second)
{
    auto* group = new QButtonGroup(this);
    group->setObjectName(QString::fromLatin1(name));
    buttons[0] = new QRadioButton(first);
    buttons[1] = new QRadioButton(second);
    group->addButton(buttons[0], 0);
    group->addButton(buttons[1], 1);
    groups_.insert(group->objectName(), group);
    return group;
}

void frmTreatmentSheet::build()
{
    auto* root = new QVBoxLayout(this);

    // Header.
    fraPatient = new QGroupBox(QStringLiteral("Patient's Information"));
    auto* head = new QGridLayout(fraPatient);
    txtHospNum = text("txtHospNum");
    txtIdNum = text("txtIdNum");
    txtName = text("txtName");
    txtAdmDate = text("txtAdmDate");
    txtRoomID = text("txtRoomID");
    txtAge = text("txtAge");
    txtSex = text("txtSex");
    txtCV = text("txtCV");
    txtTransNum = text("txtTransNum");
    texts_.remove(QStringLiteral("txtName")); // shown, never saved; loaded by name below
    options("optPTYPE", optPTYPE, QStringLiteral("In Patient"), QStringLiteral("Out-Patient"));
    head->addWidget(label(QStringLiteral("Hospital # :")), 0, 0);
    head->addWidget(txtHospNum, 0, 1);
    head->addWidget(label(QStringLiteral("Admission # :")), 0, 2);
    head->addWidget(txtIdNum, 0, 3);
    head->addWidget(label(QStringLiteral("Trans. No.:")), 0, 4);
    head->addWidget(txtTransNum, 0, 5);
    head->addWidget(label(QStringLiteral("Patient Name :")), 1, 0);
    head->addWidget(txtName, 1, 1, 1, 3);
    head->addWidget(label(QStringLiteral("Adm. Date:")), 1, 4);
    head->addWidget(txtAdmDate, 1, 5);
    head->addWidget(label(QStringLiteral("Age :")), 2, 0);
    head->addWidget(txtAge, 2, 1);
    head->addWidget(label(QStringLiteral("Sex :")), 2, 2);
    head->addWidget(txtSex, 2, 3);
    head->addWidget(label(QStringLiteral("Room # :")), 2, 4);
    head->addWidget(txtRoomID, 2, 5);
    head->addWidget(label(QStringLiteral("Status :")), 3, 0);
    head->addWidget(txtCV, 3, 1);
    head->addWidget(label(QStringLiteral("Patient Type: ")), 3, 2);
    auto* types = new QHBoxLayout;
    types->addWidget(optPTYPE[0]);
    types->addWidget(optPTYPE[1]);
    head->addLayout(types, 3, 3, 1, 2);
    root->addWidget(fraPatient);

    txtRefnum = text("txtRefnum");
    txtItemID = text("txtItemID");
    txtRefnum->setParent(this);
    txtItemID->setParent(this);
    txtRefnum->hide();
    txtItemID->hide();

    auto* fraDetails = new QGroupBox(QStringLiteral("Treatment Details"));
    auto* details = new QVBoxLayout(fraDetails);
    sstabTreatment = new QTabWidget;
    sstabTreatment->setObjectName(QStringLiteral("sstabTreatment"));
    details->addWidget(sstabTreatment);
    root->addWidget(fraDetails);

    const QStringList cardiac{"Regular Pulse", "Irregular Pulse", "Tachycardia", "Bradycardia", "Chest Pain"};
    const QStringList respiratory{"Clear BS", "Tachypnea", "Rales", "Wheezes"};
    const QStringList mental{"Alert", "Confused", "Drowsy"};

    // Pre-HD.
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        txtWT_Pre = text("txtWT_Pre");
        txtDryWt_Pre = text("txtDryWt_Pre");
        txtBP_Standing_Pre = text("txtBP_Standing_Pre");
        txtBP_Sitting_Pre = text("txtBP_Sitting_Pre");
        txtPR_Standing_Pre = text("txtPR_Standing_Pre");
        txtPR_Sitting_Pre = text("txtPR_Sitting_Pre");
        txtSPO2_Pre = text("txtSPO2_Pre");
        txtComplaints = text("txtComplaints");
        txtPallor = text("txtPallor");
        txtCyanosis = text("txtCyanosis");
        txtGCS_Pre = text("txtGCS_Pre");
        cmbCardiac_Pre = combo("cmbCardiac_Pre", cardiac);
        cmbRespiratory_Pre = combo("cmbRespiratory_Pre", respiratory);
        cmbMental_Pre = combo("cmbMental_Pre", mental);
        cmbGI_Pre = combo("cmbGI_Pre", {"Constipation", "LBM", "Nausea", "Vomiting"});
        cmbFluid_Pre = combo("cmbFluid_Pre", {"Normal Limit", "JVD", "Feet Edema", "Ascites", "Arms Edema",
                                              "Periorbital Edema", "Pitting Edema"});
        cmbAccess_Pre = combo("cmbAccess_Pre", {"AVF", "Thrill", "FFC", "AVG", "Bruit", "IJC"});
        cmbAccess2_Pre = combo("cmbAccess2_Pre", {"Normal", "Swelling", "Clotted"});
        addRow(g, 0, QStringLiteral("Weight:"), {txtWT_Pre}, QStringLiteral("kgs."));
        addRow(g, 1, QStringLiteral("Dry Wt."), {txtDryWt_Pre}, QStringLiteral("kgs."));
        addRow(g, 2, QStringLiteral("BP: Standing:"),
               {txtBP_Standing_Pre, label(QStringLiteral("Sitting:")), txtBP_Sitting_Pre});
        addRow(g, 3, QStringLiteral("PR: Standing:"),
               {txtPR_Standing_Pre, label(QStringLiteral("Sitting:")), txtPR_Sitting_Pre});
        addRow(g, 4, QStringLiteral("SPO2:"), {txtSPO2_Pre}, QStringLiteral("%"));
        addRow(g, 5, QStringLiteral("Complaints:"), {txtComplaints});
        addRow(g, 6, QStringLiteral("Pallor:"), {txtPallor});
        addRow(g, 7, QStringLiteral("Cyanosis:"), {txtCyanosis});
        g->addWidget(label(QStringLiteral("CARDIAC:")), 0, 5);
        g->addWidget(cmbCardiac_Pre, 0, 6, 1, 2);
        g->addWidget(label(QStringLiteral("RESPIRATORY:")), 1, 5);
        g->addWidget(cmbRespiratory_Pre, 1, 6, 1, 2);
        g->addWidget(label(QStringLiteral("MENTAL:")), 2, 5);
        g->addWidget(cmbMental_Pre, 2, 6, 1, 2);
        g->addWidget(label(QStringLiteral("GCS:")), 3, 5);
        g->addWidget(txtGCS_Pre, 3, 6, 1, 2);
        g->addWidget(label(QStringLiteral("GI:")), 4, 5);
        g->addWidget(cmbGI_Pre, 4, 6, 1, 2);
        g->addWidget(label(QStringLiteral("FLUID STATUS:")), 5, 5);
        g->addWidget(cmbFluid_Pre, 5, 6, 1, 2);
        g->addWidget(label(QStringLiteral("ACCESS:")), 6, 5);
        g->addWidget(cmbAccess_Pre, 6, 6);
        g->addWidget(cmbAccess2_Pre, 6, 7);
        g->setRowStretch(8, 1);
        sstabTreatment->addTab(page, QStringLiteral("Pre-HD"));
    }
    // Post-HD.
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        txtWT_Post = text("txtWT_Post");
        txtBP_Standing_Post = text("txtBP_Standing_Post");
        txtBP_Sitting_Post = text("txtBP_Sitting_Post");
        txtPR_Standing_Post = text("txtPR_Standing_Post");
        txtPR_Sitting_Post = text("txtPR_Sitting_Post");
        txtSPO2_Post = text("txtSPO2_Post");
        txtGCS_Post = text("txtGCS_Post");
        cmbCardiac_Post = combo("cmbCardiac_Post", cardiac);
        cmbRespiratory_Post = combo("cmbRespiratory_Post", respiratory);
        cmbMental_Post = combo("cmbMental_Post", mental);
        cmbFluid_Post = combo("cmbFluid_Post", {"No Edema", "Wt. gain"});
        cmbAccess_Post = combo("cmbAccess_Post", {"Normal", "Clotted", "Painful", "Redness", "Hematoma", "Drainage",
                                                  "Swelling", "Prolonged", "Bleeding", "Infiltration", "Site Care"});
        addRow(g, 0, QStringLiteral("Weight:"), {txtWT_Post}, QStringLiteral("kgs."));
        addRow(g, 1, QStringLiteral("BP: Standing:"),
               {txtBP_Standing_Post, label(QStringLiteral("Sitting:")), txtBP_Sitting_Post});
        addRow(g, 2, QStringLiteral("PR: Standing:"),
               {txtPR_Standing_Post, label(QStringLiteral("Sitting:")), txtPR_Sitting_Post});
        addRow(g, 3, QStringLiteral("SPO2:"), {txtSPO2_Post}, QStringLiteral("%"));
        g->addWidget(label(QStringLiteral("CARDIAC:")), 0, 5);
        g->addWidget(cmbCardiac_Post, 0, 6);
        g->addWidget(label(QStringLiteral("RESPIRATORY:")), 1, 5);
        g->addWidget(cmbRespiratory_Post, 1, 6);
        g->addWidget(label(QStringLiteral("MENTAL:")), 2, 5);
        g->addWidget(cmbMental_Post, 2, 6);
        g->addWidget(label(QStringLiteral("GCS:")), 3, 5);
        g->addWidget(txtGCS_Post, 3, 6);
        g->addWidget(label(QStringLiteral("FLUID STATUS:")), 4, 5);
        g->addWidget(cmbFluid_Post, 4, 6);
        g->addWidget(label(QStringLiteral("ACCESS:")), 5, 5);
        g->addWidget(cmbAccess_Post, 5, 6);
        g->setRowStretch(6, 1);
        sstabTreatment->addTab(page, QStringLiteral("Post-HD"));
    }
    // Settings.
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        txtUFG = text("txtUFG");
        txtDialysisNo = text("txtDialysisNo");
        txtDuration = text("txtDuration");
        txtMachineNo = text("txtMachineNo");
        txtTimeOn = text("txtTimeOn");
        txtTimeOff = text("txtTimeOff");
        for (QLineEdit* time : {txtTimeOn, txtTimeOff}) {
            time->setInputMask(kTimeMask);
            ui::keepClicksAtTypedEnd(time);
        }
        cmbTimeOn = combo("cmbTimeOn", {"am", "pm"});
        cmbTimeOff = combo("cmbTimeOff", {"am", "pm"});
        options("optMachineTest", optMachineTest, QStringLiteral("Passed"), QStringLiteral("Failed"));
        txtConductivity = text("txtConductivity");
        txtTemp = text("txtTemp");
        options("optResTest", optResTest, QStringLiteral("Positive"), QStringLiteral("Negative"));
        txtBath = text("txtBath");
        txtIncorporation = text("txtIncorporation");
        txtDialyzer = text("txtDialyzer");
        txtReUse = text("txtReUse");
        cmbHeparin = combo("cmbHeparin", {"Regular: 3:1:1:1", "Low Dose: 2:0:5:0:5:1", "LMWH", "PNSS Flushing"}, true);
        cmbTimeOn->setMinimumWidth(60);
        cmbTimeOff->setMinimumWidth(60);
        addRow(g, 0, QStringLiteral("UFG :"), {txtUFG});
        addRow(g, 1, QStringLiteral("Dialysis No. :"),
               {txtDialysisNo, label(QStringLiteral("Duration :")), txtDuration});
        addRow(g, 2, QStringLiteral("Machine No. :"), {txtMachineNo});
        addRow(g, 3, QStringLiteral("Time On :"), {txtTimeOn, cmbTimeOn});
        addRow(g, 4, QStringLiteral("Time Off :"), {txtTimeOff, cmbTimeOff});
        addRow(g, 5, QStringLiteral("Machine Test :"), {optMachineTest[0], optMachineTest[1]});
        addRow(g, 6, QStringLiteral("Conductivity"), {txtConductivity}, QStringLiteral("ms/cm"));
        addRow(g, 7, QStringLiteral("Temperature"), {txtTemp});
        addRow(g, 8, QStringLiteral("Residual Test:"), {optResTest[0], optResTest[1]});
        g->addWidget(label(QStringLiteral("BATH:")), 0, 5);
        g->addWidget(txtBath, 0, 6);
        g->addWidget(label(QStringLiteral("INCORPORATION:")), 1, 5);
        g->addWidget(txtIncorporation, 1, 6);
        g->addWidget(label(QStringLiteral("DIALYZER:")), 2, 5);
        g->addWidget(txtDialyzer, 2, 6);
        g->addWidget(label(QStringLiteral("No. Of Reuse:")), 3, 5);
        g->addWidget(txtReUse, 3, 6);
        g->addWidget(label(QStringLiteral("HEPARIN:")), 4, 5);
        g->addWidget(cmbHeparin, 4, 6);
        g->setRowStretch(9, 1);
        sstabTreatment->addTab(page, QStringLiteral("Settings"));
    }
    // Treatment: the monitoring grid and the nurse's notes.
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        SSTab1 = new QTabWidget;
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        auto* detail = new QWidget;
        auto* dv = new QVBoxLayout(detail);
        // The caption row and the seven readings the stored sheet holds.
        flxDialysis = new QTableWidget(kReadingRows + 1, 8);
        flxDialysis->setObjectName(QStringLiteral("flxDialysis"));
        flxDialysis->horizontalHeader()->hide();
        flxDialysis->verticalHeader()->hide();
        const QStringList captions{"TIME", "BP", "PR", "BFR", "AP", "VP", "TMP", "UFV"};
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(captions.at(c));
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(palette().button());
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            flxDialysis->setItem(0, c, item);
            for (int r = 1; r <= kReadingRows; ++r) {
                auto* cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                flxDialysis->setItem(r, c, cell);
            }
            flxDialysis->setColumnWidth(c, 90);
        }
        T1 = new QLineEdit;
        T1->setObjectName(QStringLiteral("T1"));
        AutoReturn = new QCheckBox(QStringLiteral("Auto Return to Col. 1"));
        AutoReturn->setObjectName(QStringLiteral("AutoReturn"));
        AutoReturn->setChecked(true);
        dv->addWidget(flxDialysis);
        dv->addWidget(AutoReturn);
        editor_ = new ui::CellEditor(flxDialysis, T1, AutoReturn);
        SSTab1->addTab(detail, QStringLiteral("Detail 1"));
        txtNurseNotes = new QTextEdit;
        txtNurseNotes->setObjectName(QStringLiteral("txtNurseNotes"));
        txtNurseNotes->setAcceptRichText(false);
        SSTab1->addTab(txtNurseNotes, QStringLiteral("Nurse's Notes"));
        v->addWidget(SSTab1);
        sstabTreatment->addTab(page, QStringLiteral("Treatment"));
    }
    // Doctor's Order.
    txtRemarks = new QTextEdit;
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setAcceptRichText(false);
    sstabTreatment->addTab(txtRemarks, QStringLiteral("Doctor's Order"));
    // OTHERS.
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        cmbPaymentMode = combo("cmbPaymentMode", {"PHILHEALTH", "DSWD", "PCSO", "CASHOUT", "OTHERS(SPECIFY)"}, true);
        txtTreatmentNum = text("txtTreatmentNum");
        txtOthers = text("txtOthers");
        cmbTreatmentMode = combo("cmbTreatmentMode", {"HEMODIALYSIS", "HEMODIALFILTRATION"}, true);
        txtAntiHBS = text("txtAntiHBS");
        txtHbSAg = text("txtHbSAg");
        txtAntiHCV = text("txtAntiHCV");
        txtHGB = text("txtHGB");
        txtHCT = text("txtHCT");
        txtPrimed = text("txtPrimed");
        txtInitiated = text("txtInitiated");
        txtProcessed = text("txtProcessed");
        txtTerminated = text("txtTerminated");
        txtTreatmentNum->setEnabled(false);
        txtOthers->setEnabled(false);
        components::KeyFilter filter;
        for (QLineEdit* staff : {txtPrimed, txtInitiated, txtProcessed, txtTerminated})
            components::KeyPressFilter::install(staff, [filter](int key) { return filter.AllUppers(key); });
        addRow(g, 0, QStringLiteral("PAYMENT MODE:"),
               {cmbPaymentMode, label(QStringLiteral("Treatment # :")), txtTreatmentNum});
        g->addWidget(txtOthers, 1, 1);
        addRow(g, 2, QStringLiteral("TREATMENT MODE:"), {cmbTreatmentMode});
        g->addWidget(label(QStringLiteral("HEPATITIS PROFILE : ")), 3, 0);
        addRow(g, 4, QStringLiteral("Anti-HBS:"), {txtAntiHBS});
        addRow(g, 5, QStringLiteral("HbSAg:"), {txtHbSAg});
        addRow(g, 6, QStringLiteral("Anti-HCV :"), {txtAntiHCV});
        addRow(g, 7, QStringLiteral("HGB:"), {txtHGB, label(QStringLiteral("HCT:")), txtHCT});
        addRow(g, 8, QStringLiteral("PRIMED BY: "), {txtPrimed, label(QStringLiteral("INITIATED BY:")), txtInitiated});
        addRow(g, 9, QStringLiteral("PROCESSED BY:"),
               {txtProcessed, label(QStringLiteral("TERMINATED BY:")), txtTerminated});
        g->setRowStretch(10, 1);
        sstabTreatment->addTab(page, QStringLiteral("OTHERS"));
    }

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&SAVE"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(QStringLiteral("&PRINT"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    root->addLayout(buttons);
}

SheetEntries frmTreatmentSheet::entries() const
{
    SheetEntries e;
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
        QString value = it.value()->text();
        // An untouched time box holds only the mask's colon.
        if (!it.value()->inputMask().isEmpty() && value.trimmed() == QLatin1String(":"))
            value.clear();
        e.insert(it.key(), value);
    }
    for (auto it = combos_.cbegin(); it != combos_.cend(); ++it)
        e.insert(it.key(), it.value()->currentText());
    for (auto it = groups_.cbegin(); it != groups_.cend(); ++it)
        e.insert(it.key(), optionWord(it.key(), it.value()->checkedId()));
    e.insert(QStringLiteral("txtNurseNotes"), txtNurseNotes->toPlainText());
    e.insert(QStringLiteral("txtRemarks"), txtRemarks->toPlainText());
    e.insert(QStringLiteral("txtName"), txtName->text());
    for (int r = 1; r < flxDialysis->rowCount(); ++r)
        for (int c = 0; c < flxDialysis->columnCount(); ++c)
            e.insert(gridKey(r, c), editor_->cellText(r, c));
    return e;
}

void frmTreatmentSheet::setEntries(const SheetEntries& entries)
{
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const QString& name = it.key();
        const QString& value = it.value();
        if (QLineEdit* box = texts_.value(name)) {
            box->setText(value);
        } else if (QComboBox* box = combos_.value(name)) {
            box->setEditText(value);
        } else if (QButtonGroup* group = groups_.value(name)) {
            const int index = optionIndex(name, value);
            group->setExclusive(false);
            for (QAbstractButton* b : group->buttons())
                b->setChecked(group->id(b) == index);
            group->setExclusive(true);
        } else if (name == QLatin1String("txtNurseNotes")) {
            txtNurseNotes->setPlainText(value);
        } else if (name == QLatin1String("txtRemarks")) {
            txtRemarks->setPlainText(value);
        } else if (name == QLatin1String("txtName")) {
            txtName->setText(value);
        } else if (name.startsWith(QLatin1String("flxDialysis("))) {
            const QStringList rc = name.mid(12).chopped(1).split(QLatin1Char(','));
            if (rc.size() == 2)
                editor_->setCellText(rc.at(0).toInt(), rc.at(1).toInt(), value);
        }
    }
    // The tag of the current cell follows what was loaded into it.
    const int r = flxDialysis->currentRow();
    const int c = flxDialysis->currentColumn();
    flxDialysis->setCurrentCell(r == 1 ? 2 : 1, c);
    flxDialysis->setCurrentCell(r, c);
}

void frmTreatmentSheet::cmbPaymentMode_Change()
{
    if (const auto state = paymentModeRule(cmbPaymentMode->currentText())) {
        txtTreatmentNum->setEnabled(state->treatmentNum);
        txtOthers->setEnabled(state->others);
    }
}

void frmTreatmentSheet::cmdSave_Click()
{
    saveTreatmentSheet(ctx_, entries());
    accept();
}

void frmTreatmentSheet::cmdPrint_Click()
{
    shared::LoadHemoReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\TreatmentSheetReport.RPT")),
                           {txtTransNum->text()});
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Print ChargeSlip"), false, this);
}

} // namespace treatment
