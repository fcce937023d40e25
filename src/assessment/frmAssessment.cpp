#include "assessment/frmAssessment.h"

#include "assessment/frmCashWalkIn.h"
#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/TextHelpers.h"
#include "shared/reports/ReportFrame.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace assessment {

namespace {

const QString kAssessmentTitle = QStringLiteral("Assessment");
constexpr int kLegendPlaces = 6;
constexpr int kLegendColumns = 4;

// The hourglass over the window while it lives.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton* button(QWidget* parent, const QString& text, const char* name)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

components::CodeDialog& codeDialog(core::AppContext& ctx)
{
    if (!ctx.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    return *ctx.gCodeDialog;
}

} // namespace

frmAssessment::frmAssessment(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    build();
}

frmAssessment::~frmAssessment() = default;

void frmAssessment::guard(const QString& action, const std::function<void()>& handler)
{
    ui::guarded(ctx_, this, action, handler);
}

void frmAssessment::build()
{
    setObjectName(QStringLiteral("frmAssessment"));
    setWindowTitle(QStringLiteral("Assessment Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(10125 / 15, 8100 / 15); // the legend below the grid needs a little more than the classic height
    setModal(true);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(4);

    lblTitle = new QLabel(QStringLiteral("Assessment Entry     "), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTitle->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    lblTitle->setStyleSheet(QStringLiteral("background: #000080; color: #C0FFFF; padding: 4px;"));
    main->addWidget(lblTitle);

    auto* top = new QHBoxLayout;
    Frame3 = new QGroupBox(QStringLiteral("Patient Type"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* types = new QVBoxLayout(Frame3);
    const QStringList typeCaptions = {QStringLiteral("InPatient"), QStringLiteral("Out Patient"),
                                      QStringLiteral("Walk-In Patient")};
    for (int i = 0; i < 3; ++i) {
        optType[i] = new QRadioButton(typeCaptions[i], Frame3);
        optType[i]->setObjectName(QStringLiteral("optType%1").arg(i));
        types->addWidget(optType[i]);
    }
    optType[2]->setVisible(false);
    top->addWidget(Frame3);

    auto* right = new QVBoxLayout;
    auto* nameFrame = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto* nameRow = new QHBoxLayout(nameFrame);
    nameRow->addWidget(new QLabel(QStringLiteral("Name"), nameFrame));
    txtSname = box(nameFrame, "txtSname");
    txtSname->setMaxLength(50);
    nameRow->addWidget(txtSname, 1);
    cmdSearch = button(nameFrame, QString(), "cmdSearch");
    cmdSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch->setToolTip(QStringLiteral("Search"));
    nameRow->addWidget(cmdSearch);
    chkSenior = new QCheckBox(QStringLiteral("&Senior Citizen"), nameFrame);
    chkSenior->setObjectName(QStringLiteral("chkSenior"));
    nameRow->addWidget(chkSenior);
    right->addWidget(nameFrame);

    auto* doctorFrame = new QGroupBox(QStringLiteral("Requesting Doctor"), this);
    auto* doctorRow = new QHBoxLayout(doctorFrame);
    doctorRow->addWidget(new QLabel(QStringLiteral("Doctor's Code :"), doctorFrame));
    txtDoctorID = box(doctorFrame, "txtDoctorID");
    txtDoctorID->setFixedWidth(80);
    doctorRow->addWidget(txtDoctorID);
    cmdDoctor = button(doctorFrame, QStringLiteral(". . ."), "cmdDoctor");
    cmdDoctor->setFixedWidth(36);
    doctorRow->addWidget(cmdDoctor);
    txtDoctor = box(doctorFrame, "txtDoctor");
    txtDoctor->setEnabled(false);
    doctorRow->addWidget(txtDoctor, 1);
    right->addWidget(doctorFrame);
    top->addLayout(right, 1);
    main->addLayout(top);

    fraExams = new QGroupBox(QStringLiteral("Examinations"), this);
    fraExams->setObjectName(QStringLiteral("fraExams"));
    auto* exams = new QVBoxLayout(fraExams);
    auto* examsTop = new QHBoxLayout;
    cmdPackage = button(fraExams, QStringLiteral("Hemo Package"), "cmdPackage");
    examsTop->addWidget(cmdPackage);
    examsTop->addStretch(1);
    examsTop->addWidget(new QLabel(QStringLiteral("Total Amount"), fraExams));
    txtGross = box(fraExams, "txtGross");
    txtGross->setReadOnly(true);
    txtGross->setAlignment(Qt::AlignRight);
    txtGross->setFixedWidth(140);
    examsTop->addWidget(txtGross);
    exams->addLayout(examsTop);
    entryGrid = new ui::EntryGrid(fraExams);
    grdTable = entryGrid->table;
    grdTable->setObjectName(QStringLiteral("grdTable"));
    txtEntry = entryGrid->entry;
    txtEntry->setStyleSheet(QStringLiteral("background: cyan; border: none;"));
    entryGrid->totalBox = txtGross;
    entryGrid->handlerGuard = [this](const std::function<void()>& op) { guard(QStringLiteral("enter the item"), op); };
    exams->addWidget(entryGrid, 1);
    txtRoomID = box(fraExams, "txtRoomID");
    txtRoomID->setVisible(false);
    main->addWidget(fraExams, 1);

    grid_ = std::make_unique<AssessGrid>(ctx_, entryGrid->model);
    grid_->parent = this;
    grid_->admissionNumber = [this] { return txtIdnum->text(); };
    grid_->seniorChecked = [this] { return chkSenior->isChecked(); };
    grid_->keyHandled = [this] {
        for (QPushButton* b : {cmdPrint, cmdSave, cmdCancel})
            b->setEnabled(true);
    };

    legend_ = new QWidget(this);
    auto* legend = new QGridLayout(legend_);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setVerticalSpacing(0);
    QFont legendFont = font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.85);
    legend_->setFont(legendFont);
    lblDeptCodes = new QLabel(QStringLiteral("Dept. Codes : "), legend_);
    legend->addWidget(lblDeptCodes, 0, 0);
    for (int i = 0; i < kLegendPlaces; ++i) {
        auto* l = new QLabel(legend_);
        l->setObjectName(QStringLiteral("Label4_%1").arg(i + 1));
        l->setVisible(false);
        legend->addWidget(l, i / kLegendColumns, 1 + i % kLegendColumns);
        Label4.append(l);
    }
    main->addWidget(legend_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdCancel = button(this, QStringLiteral("&Clear"), "cmdCancel");
    cmdSave = button(this, QStringLiteral("&Save"), "cmdSave");
    cmdPrint = button(this, QStringLiteral("Save/&Print"), "cmdPrint");
    cmdClose = button(this, QString(), "cmdClose");
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    for (QPushButton* b : {cmdCancel, cmdSave, cmdPrint, cmdClose})
        buttons->addWidget(b);
    main->addLayout(buttons);

    txtHospNum = box(this, "txtHospNum");
    txtHospNum->setVisible(false);
    txtIdnum = box(this, "txtIdnum");
    txtIdnum->setVisible(false);

    components::KeyPressFilter::install(txtSname, [](int key) { return shared::UpperCaseKey(key); });
    txtSname->installEventFilter(this);
    grdTable->installEventFilter(this);

    setTabOrder(txtSname, cmdSearch);
    setTabOrder(cmdSearch, chkSenior);
    setTabOrder(chkSenior, txtDoctorID);
    setTabOrder(txtDoctorID, cmdDoctor);
    setTabOrder(cmdDoctor, txtDoctor);
    setTabOrder(txtDoctor, cmdPackage);
    setTabOrder(cmdPackage, grdTable);
    setTabOrder(grdTable, cmdCancel);
    setTabOrder(cmdCancel, cmdSave);
    setTabOrder(cmdSave, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);

    for (int i = 0; i < 3; ++i)
        connect(optType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optType_Click(i);
        });
    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("search the cash patients"),
                       [this] { cmdSearch_Click(); });
    ui::connectGuarded(ctx_, txtDoctorID, &QLineEdit::returnPressed, this, QStringLiteral("find the doctor"),
                       [this] { txtDoctorID_Enter(); });
    ui::connectGuarded(ctx_, cmdDoctor, &QPushButton::clicked, this, QStringLiteral("find the doctor"),
                       [this] { cmdDoctor_Click(); });
    connect(txtDoctor, &QLineEdit::returnPressed, this, [this] { txtDoctor_Enter(); });
    connect(chkSenior, &QCheckBox::toggled, this, [this] { chkSenior_Click(); });
    // Every change of the editor's text is written into its cell at once.
    connect(txtEntry, &QLineEdit::textChanged, this, [this](const QString& text) {
        grid_->EditorChanged(text);
        const ui::EntryGridModel::Box& b = entryGrid->model.box;
        if (QTableWidgetItem* item = grdTable->item(b.row - 1, b.col); item && b.visible)
            item->setText(text);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the assessment"),
                       [this] { cmdSave_Click(); });
    ui::connectGuarded(ctx_, cmdPrint, &QPushButton::clicked, this, QStringLiteral("save and print the assessment"),
                       [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// --- the load -------------------------------------------------------------------

void frmAssessment::Form_Load(const std::optional<SearchPatientRow>& selected, bool inPatientOption)
{
    closing_ = false;
    AssessmentNumber.clear();
    if (selected) {
        txtSname->setText(selected->name);
        txtIdnum->setText(selected->idNum);
        txtHospNum->setText(selected->hospNum);
        const QSignalBlocker block(chkSenior);
        chkSenior->setChecked(IsSeniorCitizen(ctx_, selected->hospNum));
    }
    optType[inPatientOption ? 0 : 1]->setChecked(true);
    optType_Click(inPatientOption ? 0 : 1); // also when the option was on already
    openedWithPatient = selected.has_value();
    Frame3->setEnabled(!openedWithPatient);
    txtSname->setReadOnly(false);
    LoadDeptLegend();
    InitAssessGrid();
    grid_->firstWrap = false;
    fraExams->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdPrint->setEnabled(false);
    if (!openedWithPatient)
        txtSname->setFocus();
}

void frmAssessment::LoadDeptLegend()
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode Where KidneyActive = 'Y'"));
    auto* layout = static_cast<QGridLayout*>(legend_->layout());
    for (int n = 0; n < rs.recordCount(); ++n) {
        if (n >= Label4.size()) {
            // More active departments than the six places: the legend grows by rows.
            auto* l = new QLabel(legend_);
            l->setObjectName(QStringLiteral("Label4_%1").arg(n + 1));
            layout->addWidget(l, n / kLegendColumns, 1 + n % kLegendColumns);
            Label4.append(l);
        }
        Label4[n]->setText(rs.at(n, QStringLiteral("RevenueID")).toString() + QStringLiteral("-") +
                           rs.at(n, QStringLiteral("ItemName")).toString());
        Label4[n]->setVisible(true);
    }
}

void frmAssessment::InitAssessGrid()
{
    grid_->InitAssessGrid();
    entryGrid->refresh();
    entryGrid->setColumnWidthsTwips({200, 1200, 1000, 3600, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 500});
    entryGrid->refresh();
}

// --- patient, name and doctor -----------------------------------------------------

void frmAssessment::optType_Click(int index)
{
    static const char* types[] = {"I", "O", "W"};
    ctx_.patient.gPatientType = QString::fromLatin1(types[index]);
}

void frmAssessment::txtSname_KeyPress(bool enter)
{
    if (openedWithPatient)
        cmdDoctor_Click();
    else if (enter)
        cmdSearch_Click();
    if (enter && fraExams->isEnabled())
        focusGrid();
}

CashPickTarget frmAssessment::pickTarget()
{
    return {optType[0], fraExams, txtSname, txtHospNum, txtIdnum, txtRoomID, cmdSave, cmdPrint, chkSenior};
}

void frmAssessment::cmdSearch_Click()
{
    ctx_.flow.gCashSearchText = txtSname->text();
    const CashPickTarget target = pickTarget();
    OpenCashPicker(ctx_, this, &target);
}

void frmAssessment::txtDoctorID_Enter()
{
    if (txtDoctorID->text() == u"0") {
        txtDoctor->setEnabled(true);
        txtDoctor->setFocus();
        return;
    }
    components::CodeDialog& d = codeDialog(ctx_);
    if (!d.SearchListing(txtDoctorID->text(), 1))
        return;
    const auto& doctor = d.DoctorRecord();
    txtDoctor->setText(QStringLiteral("DR. ") + doctor.FirstName + QStringLiteral(" ") + doctor.LastName);
    txtDoctorID->setText(doctor.ResultCode);
    focusNextChild();
    if (txtEntry->isVisible())
        entryGrid->run([this] { grid_->EnterCell(); });
}

void frmAssessment::cmdDoctor_Click()
{
    struct EnableExams {
        QGroupBox* frame;
        ~EnableExams() { frame->setEnabled(true); }
    } enable{fraExams};
    components::CodeDialog& d = codeDialog(ctx_);
    if (!d.SearchListing(txtDoctor->text(), 1))
        return;
    const auto& doctor = d.DoctorRecord();
    txtDoctor->setText(QStringLiteral("DR. ") + doctor.LastName + QStringLiteral(",") + doctor.FirstName +
                       QStringLiteral(" ") + doctor.MiddleName);
    txtDoctorID->setText(doctor.ResultCode);
}

void frmAssessment::txtDoctor_Enter()
{
    if (fraExams->isEnabled())
        focusGrid();
}

void frmAssessment::focusGrid()
{
    grdTable->setFocus(Qt::OtherFocusReason);
    guard(QStringLiteral("enter the item"), [this] { entryGrid->run([this] { grid_->EnterCell(); }); });
}

void frmAssessment::chkSenior_Click()
{
    InitAssessGrid();
}

// --- Clear and Close ----------------------------------------------------------------

void frmAssessment::cmdCancel_Click()
{
    cmdSave->setEnabled(false);
    cmdPrint->setEnabled(false);
    txtSname->setReadOnly(false);
    txtSname->clear();
    fraExams->setEnabled(false);
    txtGross->clear();
    txtSname->setFocus();
    InitAssessGrid();
    Frame3->setEnabled(true);
    openedWithPatient = false;
}

void frmAssessment::cmdClose_Click()
{
    if (ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"), QString()))
        done(QDialog::Rejected);
}

void frmAssessment::reject()
{
    // Escape does not close the window: Close asks first.
    if (closing_)
        QDialog::reject();
}

void frmAssessment::done(int r)
{
    closing_ = true;
    ctx_.flow.gAssessPackageLoads = 0;
    ctx_.flow.gEnteredRowCount = 0;
    QDialog::done(r);
}

// --- Save and Save/Print ------------------------------------------------------------

OlderAssessment frmAssessment::readEntry() const
{
    OlderAssessment e;
    e.patientName = txtSname->text();
    e.idNum = txtIdnum->text();
    e.hospNum = txtHospNum->text();
    e.doctorId = txtDoctorID->text();
    e.doctorName = txtDoctor->text();
    e.lines = ReadOlderAssessmentLines(grid_->model());
    return e;
}

bool frmAssessment::PostAssessment(QString& number)
{
    const OlderAssessment entry = readEntry();
    const QString refusal = CheckOlderAssessment(entry);
    if (!refusal.isEmpty()) {
        ctx_.messages->show(this, refusal, kAssessmentTitle, ui::Icon::Warning, ui::Buttons::Ok);
        return false;
    }
    BusyPointer busy;
    number = WriteOlderAssessment(ctx_, entry, shared::ReportEmployeeCode(ctx_));
    AssessmentNumber = number;
    return true;
}

bool frmAssessment::doctorMissing()
{
    if (!txtDoctor->text().isEmpty() || !txtDoctorID->text().isEmpty())
        return false;
    ctx_.messages->show(this, QStringLiteral("Cannot save charges with no requesting doctor."),
                        QStringLiteral("MEssage"), ui::Icon::Information, ui::Buttons::Ok);
    return true;
}

void frmAssessment::saveThen(const std::function<void(const OlderAssessment&, const QString&)>& tail)
{
    if (doctorMissing())
        return;
    const OlderAssessment entry = readEntry();
    QString number;
    if (!PostAssessment(number))
        return;
    // The assessment stands: the window closes even when the print fails, so
    // that a second press cannot save it again.
    struct CloseAfter {
        frmAssessment& w;
        ~CloseAfter()
        {
            w.txtSname->clear();
            w.done(QDialog::Accepted);
        }
    } close{*this};
    tail(entry, number);
}

void frmAssessment::cmdSave_Click()
{
    saveThen([](const OlderAssessment&, const QString&) {});
}

void frmAssessment::cmdPrint_Click()
{
    saveThen([this](const OlderAssessment& entry, const QString& number) {
        BusyPointer busy;
        PrintOlderAssessment(ctx_, entry, number, shared::ReportEmployeeCode(ctx_), this);
    });
}

// --- events -----------------------------------------------------------------------

bool frmAssessment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSname && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter || (!key->text().isEmpty() && key->text().at(0).isPrint())) {
            // The search runs first; a typed character then reaches the box.
            guard(QStringLiteral("search"), [this, enter] { txtSname_KeyPress(enter); });
            return enter;
        }
    }
    if (watched == grdTable && event->type() == QEvent::FocusIn) {
        auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::OtherFocusReason)
            guard(QStringLiteral("enter the item"), [this] { entryGrid->run([this] { grid_->EnterCell(); }); });
    }
    return QDialog::eventFilter(watched, event);
}

void OpenAssessment(core::AppContext& ctx, QWidget* parent, const std::optional<SearchPatientRow>& selected,
                    bool inPatientOption)
{
    frmAssessment w(ctx, parent);
    w.Form_Load(selected, inPatientOption);
    ui::runModal(ctx, w);
}

} // namespace assessment
