#include "assessment/frmAssessmentEntry.h"

#include "assessment/StatRules.h"
#include "assessment/frmChargeSlipNo.h"
#include "components/audit/DepartmentAudit.h"
#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "packages/AdmissionPackagePicker.h"
#include "shared/StartupReadings.h"
#include "shared/SurchargeRules.h"
#include "shared/TextHelpers.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace assessment {

namespace {

// Twips to pixels (15 twips a pixel).
QRect tw(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

QLabel* label(QWidget* parent, const QString& text, int left, int top, int width = 1600)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(tw(left, top + 30, width, 285));
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, const QRect& place, bool locked)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setReadOnly(locked);
    return b;
}

const QString kAssessmentTitle = QStringLiteral("Assessment");

// The hourglass over the window while it lives.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

bool hasRight(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("Select isCashAssessment from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), 1,
        {ctx.session.gLoginEmployeeCode});
    return !rs.isEmpty() && !rs.isNull(QStringLiteral("isCashAssessment")) &&
           db::toBool(rs.value(QStringLiteral("isCashAssessment")));
}

} // namespace

frmAssessmentEntry::frmAssessmentEntry(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    build();
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

frmAssessmentEntry& frmAssessmentEntry::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmAssessmentEntry)
        ctx.gFrmAssessmentEntry = std::make_shared<frmAssessmentEntry>(ctx);
    return static_cast<frmAssessmentEntry&>(*ctx.gFrmAssessmentEntry);
}

void frmAssessmentEntry::guard(const QString& action, const std::function<void()>& handler)
{
    ui::guarded(ctx_, this, action, handler);
}

void frmAssessmentEntry::build()
{
    setObjectName(QStringLiteral("frmAssessmentEntry"));
    setWindowTitle(QStringLiteral("Assessment Entry "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(12975 / 15, 7275 / 15);
    setModal(true);

    lblMessageRates = new QLabel(QStringLiteral("Message"), this);
    lblMessageRates->setObjectName(QStringLiteral("lblMessageRates"));
    lblMessageRates->setGeometry(tw(120, 120, 12585, 315));
    lblMessageRates->setAlignment(Qt::AlignCenter);
    QFont banner(QStringLiteral("Tahoma"));
    banner.setPointSizeF(14.25);
    lblMessageRates->setFont(banner);
    lblMessageRates->setStyleSheet(QStringLiteral("color: navy;"));

    auto* header = new QWidget(this);
    header->setGeometry(tw(60, 720, 10185, 885));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    header->setFont(small);
    label(header, QStringLiteral("Patient Name "), 90, 60);
    txtSname = box(header, "txtSname", tw(1680, 45, 5595, 315), true);
    txtSname->setMaxLength(30);
    label(header, QStringLiteral("Hosp. Num."), 7350, 45, 1000);
    txtHospNum = box(header, "txtHospNum", tw(8430, 75, 1635, 285), true);
    label(header, QStringLiteral("Adm. Num."), 7350, 420, 1000);
    txtIdnum = box(header, "txtIdnum", tw(8430, 450, 1635, 285), true);
    label(header, QStringLiteral("Requesting Doctor"), 60, 420);
    txtDoctorID = box(header, "txtDoctorID", tw(1680, 420, 765, 315), false);
    cmdDoctor = new QPushButton(QStringLiteral("..."), header);
    cmdDoctor->setObjectName(QStringLiteral("cmdDoctor"));
    cmdDoctor->setGeometry(tw(2490, 420, 315, 315));
    txtDoctor = box(header, "txtDoctor", tw(2850, 420, 4425, 315), false);
    components::KeyPressFilter::install(txtDoctorID, [](int key) { return shared::UpperCaseKey(key); });
    components::KeyPressFilter::install(txtDoctor, [](int key) { return shared::UpperCaseKey(key); });

    auto* total = new QWidget(this);
    total->setGeometry(tw(10320, 720, 2475, 1320));
    label(total, QStringLiteral("Total "), 160, 120);
    txtGross = box(total, "txtGross", tw(160, 480, 2175, 705), true);
    txtGross->setAlignment(Qt::AlignCenter);
    QFont gross(QStringLiteral("Verdana"), 12, QFont::Bold);
    txtGross->setFont(gross);

    fraExams = new QGroupBox(QStringLiteral("Examinations"), this);
    fraExams->setObjectName(QStringLiteral("fraExams"));
    fraExams->setGeometry(tw(60, 1680, 10185, 4185));
    fraExams->setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    entryGrid = new ui::EntryGrid(fraExams);
    entryGrid->setGeometry(tw(120, 240, 9960, 3630));
    QFont plain = font();
    plain.setBold(false);
    entryGrid->setFont(plain); // the frame's caption is bold, its grid is not
    grdTable = entryGrid->table;
    grdTable->setObjectName(QStringLiteral("grdTable"));
    txtEntry = entryGrid->entry;
    txtEntry->setStyleSheet(QStringLiteral("background: cyan;"));
    entryGrid->totalBox = txtGross;
    entryGrid->handlerGuard = [this](const std::function<void()>& op) { guard(QStringLiteral("enter the item"), op); };
    grid_ = std::make_unique<AssessmentGrid>(ctx_, entryGrid->model);
    grid_->parent = this;
    grid_->focusSave = [this] { cmdSave->setFocus(); };
    grdTable->installEventFilter(this);

    auto button = [this](const QString& text, const char* name, int top) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(tw(10320, top, 2535, 735));
        b->setAutoDefault(false);
        return b;
    };
    cmdPackage = button(QStringLiteral("View Packages"), "cmdPackage", 2160);
    cmdSavePrint = button(QStringLiteral("Save/Print"), "cmdSavePrint", 2880);
    cmdSave = button(QStringLiteral("&Save"), "cmdSave", 3600);
    cmdDelete = button(QStringLiteral("&Delete"), "cmdDelete", 4320);
    cmdExit = button(QStringLiteral("E&xit"), "cmdExit", 5040);
    cmdDoctor->setAutoDefault(false);

    grdRevenue = new QTableWidget(this);
    grdRevenue->setObjectName(QStringLiteral("grdRevenue"));
    grdRevenue->setGeometry(tw(6510, 1080, 3495, 4695));
    grdRevenue->setColumnCount(2);
    grdRevenue->horizontalHeader()->hide();
    grdRevenue->verticalHeader()->hide();
    grdRevenue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRevenue->hide();

    auto* remarks = new QGroupBox(QStringLiteral("Remarks"), this);
    remarks->setGeometry(tw(120, 5880, 10095, 735));
    txtRemarks = box(remarks, "txtRemarks", tw(120, 270, 9855, 285), false);

    lblRevenuecodes = new QLabel(QStringLiteral("Click for help Revenue Codes"), this);
    lblRevenuecodes->setObjectName(QStringLiteral("lblRevenuecodes"));
    lblRevenuecodes->setGeometry(tw(10320, 6120, 2565, 495));
    lblRevenuecodes->setAlignment(Qt::AlignCenter);
    lblRevenuecodes->setWordWrap(true);
    lblRevenuecodes->setFrameShape(QFrame::Box);
    lblRevenuecodes->setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    lblRevenuecodes->setStyleSheet(QStringLiteral("color: #000040;"));
    lblRevenuecodes->setAttribute(Qt::WA_Hover);
    lblRevenuecodes->installEventFilter(this);

    auto* hint = new QLabel(QStringLiteral("Press Enter to see all the Departments under column Dept.Code."), this);
    hint->setGeometry(tw(120, 6720, 6475, 225));

    // Below the visible area: only the holiday and weekend rules tick it.
    chkStat = new QCheckBox(QStringLiteral("Stat"), this);
    chkStat->setObjectName(QStringLiteral("chkStat"));
    chkStat->move(360 / 15, 8040 / 15);

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    setTabOrder(txtDoctorID, cmdDoctor);
    setTabOrder(cmdDoctor, txtDoctor);
    setTabOrder(txtDoctor, grdTable);
    setTabOrder(grdTable, txtRemarks);
    setTabOrder(txtRemarks, cmdPackage);
    setTabOrder(cmdPackage, cmdSavePrint);
    setTabOrder(cmdSavePrint, cmdSave);
    setTabOrder(cmdSave, cmdDelete);
    setTabOrder(cmdDelete, cmdExit);

    ui::connectGuarded(ctx_, txtDoctorID, &QLineEdit::returnPressed, this, QStringLiteral("find the doctor"),
                       [this] { txtDoctorID_Enter(); });
    ui::connectGuarded(ctx_, cmdDoctor, &QPushButton::clicked, this, QStringLiteral("find the doctor"),
                       [this] { cmdDoctor_Click(); });
    ui::connectGuarded(ctx_, txtDoctor, &QLineEdit::returnPressed, this, QStringLiteral("open the examinations"),
                       [this] { txtDoctor_Enter(); });
    ui::connectGuarded(ctx_, cmdPackage, &QPushButton::clicked, this, QStringLiteral("view the packages"),
                       [this] { cmdPackage_Click(); });
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the assessment"),
                       [this] { cmdSave_Click(); });
    ui::connectGuarded(ctx_, cmdSavePrint, &QPushButton::clicked, this, QStringLiteral("save the assessment"),
                       [this] { cmdSavePrint_Click(); });
    ui::connectGuarded(ctx_, cmdDelete, &QPushButton::clicked, this, QStringLiteral("delete the row"),
                       [this] { cmdDelete_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(grdRevenue, &QTableWidget::cellClicked, this, [this] { grdRevenue_Click(); });
    ui::connectGuarded(ctx_, chkStat, &QCheckBox::toggled, this, QStringLiteral("price the items"),
                       [this] { chkStat_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Tick(); });
}

QString frmAssessmentEntry::PatientListName(core::AppContext& ctx, const QString& hospNum)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("Select LastName, FirstName, MiddleName from PATIENT_DATA..tbMaster where HospNum = ?"), 1,
        {hospNum});
    if (rs.isEmpty())
        return QString();
    const QString middle = rs.text(QStringLiteral("MiddleName")).trimmed();
    QString name = rs.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") +
                   rs.text(QStringLiteral("FirstName")).trimmed();
    if (!middle.isEmpty())
        name += QStringLiteral(" ") + middle.left(1).toUpper() + QStringLiteral(".");
    return name;
}

void frmAssessmentEntry::Form_Load()
{
    closing_ = false;
    Timer1->stop();
    ctx_.flow.gAssessPackageCode.clear(); // a new assessment carries no earlier package
    AssessmentNumber.clear();
    shared::LoadMarkupSettings(ctx_);
    shared::ComputeMarkedUpPrice(ctx_); // refreshes the two pricing switches
    // The handed-over patient, never the list's selected row: the rows must not mix two patients.
    txtSname->setText(PatientListName(ctx_, ctx_.patient.gPostingHospNum));
    txtIdnum->setText(ctx_.patient.gPostingIdNum);
    txtHospNum->setText(ctx_.patient.gPostingHospNum);
    txtDoctorID->clear();
    txtDoctor->clear();
    txtRemarks->clear();
    grdRevenue->hide();
    lblMessageRates->setText(QString());
    lblMessageRates->hide();
    bannerTicks_ = 0;
    bannerCategory_.clear();

    InitRevenueHelpList();
    LoadRevenueHelpList();
    grid_->InitAssessmentGrid();
    grid_->admissionNumber = txtIdnum->text();
    entryGrid->refresh(); // the table takes the grid's 14 columns before their widths
    entryGrid->setColumnWidthsTwips({300, 1000, 1200, 3900, 1000, 1000, 1000, 0, 0, 0, 0, 500, 0, 0});
    {
        const QSignalBlocker block(chkStat);
        chkStat->setChecked(false);
    }
    grid_->statChecked = false;
    entryGrid->refresh();

    fraExams->setEnabled(false);
    for (QPushButton* b : {cmdSavePrint, cmdSave, cmdDelete, cmdPackage})
        b->setEnabled(false);
    cmdExit->setEnabled(true);

    if (ctx_.surcharge.gIsAllowNewHemoStatRate) {
        if (ctx_.surcharge.gIsAssesmentMarkUp)
            shared::ComputeMarkedUpPrice(ctx_);
        if (CheckFixedHoliday(ctx_))
            chkStat->setChecked(true);
        if (CheckWeekendStat(ctx_))
            chkStat->setChecked(true);
    }
    cmdPackage->setEnabled(false);
    // Each opening loads the controls anew: the focus starts at the first of the tab order, so
    // that a doctor's code typed at once is not lost on a control left focused by the last opening.
    txtDoctorID->setFocus();
    Timer1->start();
}

void frmAssessmentEntry::Form_Activate()
{
    if (ActivatedOnce)
        return;
    txtDoctorID->setEnabled(true);
    txtDoctorID->setReadOnly(false);
    txtDoctorID->setFocus();
    ActivatedOnce = true;
}

void frmAssessmentEntry::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmAssessmentEntry::InitRevenueHelpList()
{
    grdRevenue->setColumnWidth(0, 400 / 15);
    grdRevenue->setColumnWidth(1, 2500 / 15);
}

void frmAssessmentEntry::LoadRevenueHelpList()
{
    db::Recordset rs = ctx_.db().query(QStringLiteral(
        "SELECT REVENUEID, ItemName as RevenueName FROM Build_File..tbCoRevenueCode where KidneyActive =  'Y'"));
    if (rs.isEmpty())
        return;
    grdRevenue->clearContents();
    grdRevenue->setRowCount(rs.recordCount() + 1);
    int row = 1;
    for (rs.moveFirst(); !rs.eof(); rs.next(), ++row) {
        grdRevenue->setItem(row, 0, new QTableWidgetItem(rs.text(QStringLiteral("REVENUEID")) + QStringLiteral(" -")));
        grdRevenue->setItem(row, 1, new QTableWidgetItem(rs.text(QStringLiteral("RevenueName"))));
    }
}

void frmAssessmentEntry::txtDoctorID_Enter()
{
    if (txtDoctorID->text().trimmed() == u"0") {
        txtDoctor->setFocus();
        return;
    }
    doctorLookup();
}

void frmAssessmentEntry::cmdDoctor_Click()
{
    doctorLookup();
}

void frmAssessmentEntry::doctorLookup()
{
    if (!ctx_.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    components::CodeDialog& d = *ctx_.gCodeDialog;
    d.SearchMode = true;
    if (!d.SearchListing(txtDoctorID->text(), 1))
        return;
    const auto& doc = d.DoctorRecord();
    txtDoctor->setText(QStringLiteral("DR. ") + doc.LastName + QStringLiteral(", ") + doc.FirstName +
                       QStringLiteral(" ") + doc.MiddleName);
    txtDoctorID->setText(doc.ResultCode);
    fraExams->setEnabled(true);
    txtDoctor_Enter();
    for (QPushButton* b : {cmdPackage, cmdSavePrint, cmdSave, cmdDelete})
        b->setEnabled(true);
}

void frmAssessmentEntry::txtDoctor_Enter()
{
    fraExams->setEnabled(true);
    if (grdTable->isVisible() || !isVisible()) {
        grdTable->setFocus();
        entryGrid->run([this] { grid_->GridGotFocus(); });
    }
}

void frmAssessmentEntry::cmdPackage_Click()
{
    if (!opdPackage_)
        opdPackage_ = std::make_unique<packages::frmOPDPackage>(ctx_, this);
    opdPackage_->SourceGrid = &grid_->model();
    opdPackage_->ChargesType = QStringLiteral("Assessment");
    opdPackage_->ShowPicker();
    entryGrid->run([this] { grid_->HideEntryBox(); });
    fraExams->setEnabled(true);
    entryGrid->run([this] {
        grid_->ComputeGrandTotal();
        grid_->EnterCell();
    });
}

AssessmentEntry frmAssessmentEntry::readEntry() const
{
    AssessmentEntry e;
    e.patientName = txtSname->text();
    e.idNum = txtIdnum->text();
    e.hospNum = txtHospNum->text();
    e.doctorId = txtDoctorID->text();
    e.doctorName = txtDoctor->text();
    e.remarks = txtRemarks->text();
    e.packageCode = ctx_.flow.gAssessPackageCode;
    e.lines = ReadAssessmentLines(grid_->model());
    return e;
}

void frmAssessmentEntry::refuse(const QString& text)
{
    ctx_.messages->show(this, text, kAssessmentTitle, ui::Icon::Warning, ui::Buttons::Ok);
}

bool frmAssessmentEntry::SaveAssessment(QString& number)
{
    const AssessmentEntry entry = readEntry();
    const QString refusal = CheckAssessment(ctx_, entry);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return false;
    }
    QString drawn; // the ordinary number; BIR numbering draws inside the save
    bool numbered = true;
    {
        BusyPointer busy;
        shared::LoadHemoSettings(ctx_);
        if (!ctx_.surcharge.gIsForBIR)
            drawn = DrawAssessmentNumber(ctx_); // before the validation, as the counter always was
        else
            numbered = BirNumberAvailable(ctx_, entry.idNum.trimmed());
    }
    if (!numbered) {
        refuse(kNoBirNumberText);
        return false;
    }
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return false;
    QString saved;
    {
        BusyPointer busy;
        saved = WriteAssessment(ctx_, entry, drawn, ctx_.validated.gValidatedUserId);
    }
    if (saved.isEmpty()) {
        refuse(kNoBirNumberText);
        return false;
    }
    AssessmentNumber = saved;
    number = saved;
    return true;
}

bool frmAssessmentEntry::blankGrid()
{
    if (grid_->model().rows() != 2)
        return false;
    ctx_.messages->show(this, QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), QString(),
                        ui::Icon::Warning, ui::Buttons::Ok);
    grdTable->setFocus();
    return true;
}

void frmAssessmentEntry::saveThen(const std::function<void(const QString&)>& tail)
{
    if (blankGrid())
        return;
    QString number;
    if (!SaveAssessment(number))
        return;
    // The assessment stands: the window closes even when what follows fails,
    // so that a second press cannot write it again.
    ctx_.flow.gAssessPackageCode.clear();
    try {
        tail(number);
    } catch (...) {
        cmdExit_Click();
        throw;
    }
    cmdExit_Click();
}

void frmAssessmentEntry::cmdSave_Click()
{
    saveThen([this](const QString& number) {
        txtSname->clear();
        frmChargeSlipNo slip(this);
        slip.setChargeSlip(number.trimmed());
        ui::runModal(ctx_, slip);
        shared::clsUserLogs::Update_LogFile(ctx_, ctx_.session.gLoginEmployeeCode,
                                            QStringLiteral("Click Save Button On Assessment Entry;"));
        shared::UserLoginUpdate(ctx_, ctx_.session.gLoginEmployeeCode);
    });
}

void frmAssessmentEntry::cmdSavePrint_Click()
{
    saveThen([this](const QString& number) {
        BusyPointer busy;
        components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), ctx_.validated.gValidatedUserId,
                                               SavePrintRemark(txtSname->text(), number));
        PrintAssessmentSlip(ctx_, QStringLiteral(" Assessment Slip :") + number, number, txtIdnum->text(),
                            QStringLiteral("ORIGINAL COPY"), this);
    });
}

void frmAssessmentEntry::cmdDelete_Click()
{
    entryGrid->run([this] { grid_->DeleteCurrentRow(); });
}

void frmAssessmentEntry::cmdExit_Click()
{
    closing_ = true;
    Timer1->stop();
    done(QDialog::Rejected);
}

void frmAssessmentEntry::reject()
{
    // No close box: only Exit (or a save) closes the window.
    if (closing_)
        QDialog::reject();
}

void frmAssessmentEntry::closeEvent(QCloseEvent* event)
{
    if (!closing_) {
        event->ignore();
        return;
    }
    Timer1->stop();
    QDialog::closeEvent(event);
}

void frmAssessmentEntry::lblRevenuecodes_Click()
{
    grdRevenue->show();
    grdRevenue->raise();
}

void frmAssessmentEntry::grdRevenue_Click()
{
    grdRevenue->hide();
}

void frmAssessmentEntry::chkStat_Click()
{
    grid_->statChecked = chkStat->isChecked();
    if (grid_->model().cell(1, kCode).isEmpty())
        return;
    entryGrid->run([this] {
        grid_->ApplyStatMarkup();
        grid_->ComputeGrandTotal();
    });
}

void frmAssessmentEntry::Timer1_Tick()
{
    if (!ui::guarded(ctx_, this, QStringLiteral("show the rates"), [this] { Timer1_Timer(); }))
        Timer1->stop(); // one message, not one every tick
}

void frmAssessmentEntry::Timer1_Timer()
{
    lblMessageRates->hide();
    if (!ctx_.surcharge.gIsAllowNewHemoStatRate || !ctx_.surcharge.gIsAssesmentMarkUp)
        return;
    // The category is read once a second: the banner's rhythm shows a change in time.
    if (bannerTicks_ % 10 == 0)
        bannerCategory_ = shared::GetRateCategory(ctx_);
    ++bannerTicks_;
    const BannerStep step = NextBannerStep(lblMessageRates->text(), BannerMessage(bannerCategory_));
    lblMessageRates->setText(step.caption);
    lblMessageRates->setVisible(step.visible);
}

bool frmAssessmentEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblRevenuecodes) {
        if (event->type() == QEvent::MouseButtonPress)
            lblRevenuecodes_Click();
        else if (event->type() == QEvent::HoverEnter || event->type() == QEvent::Enter)
            lblRevenuecodes->setStyleSheet(QStringLiteral("color: #FF0000;"));
        else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::Leave)
            lblRevenuecodes->setStyleSheet(QStringLiteral("color: #000080;"));
    }
    if (watched == grdTable && event->type() == QEvent::FocusIn) {
        auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::OtherFocusReason)
            guard(QStringLiteral("enter the item"), [this] { entryGrid->run([this] { grid_->GridGotFocus(); }); });
    }
    return QDialog::eventFilter(watched, event);
}

void OpenAssessmentEntry(core::AppContext& ctx, QWidget* parent)
{
    if (!hasRight(ctx)) {
        ctx.messages->show(parent, QStringLiteral("You don't have enough rights to perform this operation."), QString(),
                           ui::Icon::Warning, ui::Buttons::Ok);
        return;
    }
    frmAssessmentEntry& w = frmAssessmentEntry::instance(ctx);
    w.Form_Load();
    ui::runModal(ctx, w);
}

} // namespace assessment
