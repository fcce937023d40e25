#include "workbench/frmFinal.h"
#include "workbench/ResultGrid.h"

#include "assessment/frmAssessStatus.h"
#include "assessment/frmAssessmentEntry.h"
#include "requests/frmPharmacyRequest.h"
#include "requests/frmRequestEntry.h"
#include "workbench/ExamCheckList.h"

#include "components/audit/DepartmentAudit.h"
#include "components/finder/FinderDialog.h"
#include "components/wardwork/RequestList.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"
#include "shared/StartupReadings.h"
#include "shared/TextHelpers.h"
#include "shared/frmUserValidation.h"
#include "ui/AccessKeys.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"
#include "workbench/frmExamPicker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace workbench {

namespace {

const QString kMessage = QStringLiteral("Message");

// Column widths of the request lists, in twips (a negative value: the grid's
// width divided by it).
constexpr std::array<int, 11> kListWidths{{1, 3001, -13, -13, 2001, -13, -5, 2001, -5, 2001, -5}};
const QStringList kListHeaders = {QString(),
                                  QStringLiteral("ITEM DESCRIPTION"),
                                  QStringLiteral("QTY"),
                                  QStringLiteral("DEPT"),
                                  QStringLiteral("DATE/TIME"),
                                  QStringLiteral("Code"),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString()};
constexpr int kTwipsPerPixel = 15;

// mm/dd/yyyy, without the locale's date machinery (the lists format many).
QString dayText(const QDate& d)
{
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month(), d.day(), d.year());
    return QString::fromLatin1(buf, n);
}

// A value as the banner and the lists show it (as the result grids do).
QString valueText(const QVariant& v)
{
    return ResultValueText(v);
}

QString dateText(const QDateTime& d)
{
    return d.isValid() ? dayText(d.date()) : QString();
}

QLineEdit* bannerBox(QWidget* parent, const QString& initial)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setText(initial);
    box->setCursorPosition(0);
    return box;
}

// A box whose text is unchanged is left alone: a reload of the same patient repaints nothing.
void setBox(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

} // namespace

QString BannerName(const QString& lastName, const QString& firstName, const QString& middleName)
{
    return shared::RTrim(lastName) + QStringLiteral(" ,") + shared::RTrim(firstName) + QLatin1Char(' ') +
           shared::RTrim(middleName);
}

QString FullName(const QString& lastName, const QString& firstName, const QString& middleName)
{
    return shared::RTrim(firstName) + QLatin1Char(' ') + shared::RTrim(middleName) + QLatin1Char(' ') +
           shared::RTrim(lastName);
}

// --- The one instance -------------------------------------------------------

frmFinal& frmFinal::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmFinal) {
        // The window is released through the event loop: it may be closing
        // from one of its own handlers.
        // A released window takes no further tick: its patient load would find the context gone.
        ctx.gFrmFinal = std::shared_ptr<frmFinal>(new frmFinal(ctx), [](frmFinal* w) {
            w->Timer1->stop();
            w->deleteLater();
        });
        ctx.gFrmFinal->Form_Load();
    }
    return *ctx.gFrmFinal;
}

frmFinal* frmFinal::loaded(core::AppContext& ctx)
{
    return ctx.gFrmFinal.get();
}

void frmFinal::Open(core::AppContext& ctx, int page, bool modal, QWidget* parent)
{
    Q_UNUSED(parent);
    frmFinal& w = instance(ctx);
    if (page >= 0)
        w.tabSSTab1->setCurrentIndex(page);
    if (modal) {
        ui::runModal(ctx, w);
    } else {
        w.show();
        w.raise();
        w.activateWindow();
    }
}

QLineEdit* frmFinal::BannerId(core::AppContext& ctx)
{
    return instance(ctx).txtId;
}
QLineEdit* frmFinal::BannerHospNum(core::AppContext& ctx)
{
    return instance(ctx).txtPno;
}
QLineEdit* frmFinal::BannerPatient(core::AppContext& ctx)
{
    return instance(ctx).txtPatient;
}
QLineEdit* frmFinal::BannerRoom(core::AppContext& ctx)
{
    return instance(ctx).txtRoom;
}
QLineEdit* frmFinal::BannerStatus(core::AppContext& ctx)
{
    return instance(ctx).txtStatus;
}
QLineEdit* frmFinal::BannerDiet(core::AppContext& ctx)
{
    return instance(ctx).txtAdiet;
}

// --- Layout -----------------------------------------------------------------

frmFinal::frmFinal(core::AppContext& ctx) : ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    ui::installAccessKeyScopes();
    // The whole window scrolls where the screen is smaller than it (a 1024 x 768 station).
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* root = new QVBoxLayout(content);
    buildBanner();
    root->addWidget(frame3);

    tabSSTab1 = new QTabWidget(this);
    tabSSTab1->setObjectName(QStringLiteral("tabSSTab1"));
    const QStringList captions = {QStringLiteral("&Send Requests"),      QStringLiteral("Nurses Activity Request"),
                                  QStringLiteral("&View  Results"),      QStringLiteral("Vita&L Signs"),
                                  QStringLiteral("Patient &ProFile"),    QStringLiteral("&Clinical Summary"),
                                  QStringLiteral("Summary Of Medicines")};
    std::array<QWidget*, 7> pages{};
    for (int i = 0; i < 7; ++i) {
        pages[i] = new QWidget(tabSSTab1);
        tabSSTab1->addTab(pages[i], captions.at(i));
    }
    buildSendRequests(pages[0]);
    buildTracking(pages[1]);
    buildResultPages();
    root->addWidget(tabSSTab1, 1);

    pctMeter = new QWidget(this);
    pctMeter->setAutoFillBackground(true);
    auto* meter = new QHBoxLayout(pctMeter);
    meter->setContentsMargins(4, 0, 4, 0);
    lblMeter = new QLabel(QStringLiteral("Loading Patient Records"), pctMeter);
    ProgressBarMeter = new QProgressBar(pctMeter);
    ProgressBarMeter->setRange(0, 100);
    meter->addWidget(lblMeter);
    meter->addWidget(ProgressBarMeter, 1);
    pctMeter->setVisible(false);

    StatusBar1 = new QStatusBar(this);
    for (const QString& text : {QStringLiteral("F5 - Next Patient"), QStringLiteral("F6 - Pharmacy Request"),
                                QStringLiteral("F7 - CSR Request"), QStringLiteral("F8 - Discharge/Transfer"),
                                QStringLiteral("F9 - Processing Sheet"), QStringLiteral("F10 - ICD 10"),
                                QStringLiteral("F11 - Statement of Account")}) {
        auto* panel = new QLabel(text, StatusBar1);
        panel->setToolTip(text);
        StatusBar1->addWidget(panel, 1);
    }
    // The meter shows over the status bar while the records load, so that showing it
    // lays nothing out again and takes no height of its own.
    auto* bottom = new QGridLayout;
    bottom->addWidget(StatusBar1, 0, 0);
    bottom->addWidget(pctMeter, 0, 0);
    pctMeter->setMaximumHeight(StatusBar1->sizeHint().height());
    root->addLayout(bottom);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("load the patient"), [this] { Timer1_Timer(); }); });

    // The key preview: F5 to F11 act from any control of the window.
    QCoreApplication::instance()->installEventFilter(this);

    // Designed to show every page whole where the screen allows it.
    // Room is kept for the vertical scroll bar, so that a tall page never adds a horizontal one.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ui::fitToScreen(*this, QSize(1000, 700).expandedTo(content->sizeHint() + QSize(scrollBar, 0)));
}

frmFinal::~frmFinal() = default;

void frmFinal::buildBanner()
{
    frame3 = new QGroupBox(this);
    auto* g = new QGridLayout(frame3);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    const QString blank = QStringLiteral(" ");
    auto add = [&](QLineEdit*& box, const QString& label, int row, int col, const QString& initial, int span = 1) {
        box = bannerBox(frame3, initial);
        auto* l = new QLabel(label, frame3);
        l->setBuddy(box);
        g->addWidget(l, row, col);
        g->addWidget(box, row, col + 1, 1, span);
    };
    add(txtPatient, QStringLiteral("Patient Name"), 0, 0, blank, 3);
    add(txtId, QStringLiteral("Admission#"), 0, 4, blank);
    add(txtPno, QStringLiteral("Hospital#"), 0, 6, blank);
    add(txtRoom, QStringLiteral("Room #"), 1, 0, blank);
    add(txtDob, QStringLiteral("Birthdate"), 1, 2, blank);
    add(txtSex, QStringLiteral("Sex"), 1, 4, blank);
    add(txtStatus, QStringLiteral("Status"), 1, 6, blank);
    add(txtAge, QStringLiteral("Age"), 2, 0, QString());
    add(txtBT, QStringLiteral("Blood Type:"), 2, 2, QString());
    add(txtDiagnosis, QStringLiteral("Diagnosis"), 2, 4, blank, 3);
    add(txtDoctor1, QStringLiteral("Admitting Dr.:"), 3, 0, blank);
    add(txtDoctor2, QStringLiteral("Attending Dr.:"), 3, 2, blank);
    add(txtDoctor3, QStringLiteral("Attending Dr.:"), 3, 4, blank);
    add(txtDateAdmitted, QStringLiteral("ADM. Date"), 3, 6, blank);
    add(txtBp, QStringLiteral("BP:"), 4, 0, blank);
    add(txtATemp, QStringLiteral("Temp:"), 4, 2, blank);
    add(txtAWt, QStringLiteral("Wt.:"), 4, 4, blank);
    add(txtAdiet, QStringLiteral("Diet:"), 4, 6, QString());
    add(txtAccount, QStringLiteral("Account :"), 5, 0, blank, 3);
    txtAccountNum = bannerBox(frame3, blank);
    g->addWidget(txtAccountNum, 5, 4);
    // The civil status is the one box the nurse may correct.
    txtStatus->setReadOnly(false);
    txtPatient->installEventFilter(this);
}

void frmFinal::buildSendRequests(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    frame2 = new QGroupBox(QStringLiteral("Common Diagnostic Exams"), page);
    auto* g = new QGridLayout(frame2);
    auto list = [&](QListWidget*& lst, const QString& heading, int col) {
        g->addWidget(new QLabel(heading, frame2), 0, col);
        lst = new ExamCheckList(frame2);
        g->addWidget(lst, 1, col);
    };
    list(lstListLaboratory, QStringLiteral("Laboratory"), 0);
    list(lstListXray, QStringLiteral("Xray"), 1);
    list(lstListUltra, QStringLiteral("Ultrasound"), 2);
    list(lstListOthers, QStringLiteral("Other Departments"), 3);
    cmdLabMore = new QPushButton(QStringLiteral("Search Laboratory Exams"), frame2);
    cmdXrayMore = new QPushButton(QStringLiteral("Search Xray Exams"), frame2);
    cmdUltraMore = new QPushButton(QStringLiteral("Search Ultrasound Exams"), frame2);
    g->addWidget(cmdLabMore, 2, 0);
    g->addWidget(cmdXrayMore, 2, 1);
    g->addWidget(cmdUltraMore, 2, 2);
    v->addWidget(frame2, 1);

    mshflexOrders = new QTableWidget(page);
    mshflexOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexOrders->verticalHeader()->setVisible(false);
    v->addWidget(mshflexOrders, 1);
    mshflexProfileList = new QTableWidget(page);
    mshflexProfileList->setVisible(false);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&Save"), page);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), page);
    cmdExit = new QPushButton(QStringLiteral("Exit"), page);
    const QStringList next = {
        QStringLiteral("P&rocessing Sheet"),  QStringLiteral("&Pharmacy"),   QStringLiteral("&Central Supply"),
        QStringLiteral("P&rocessing Sheet"),  QStringLiteral("&Assessment"), QStringLiteral("Post Charges"),
        QStringLiteral("Assessment &Status"), QStringLiteral("Pharmacy"),    QStringLiteral("Central Supplies")};
    // The moves to the next window on one row, the page's own commands on the next,
    // so that the page keeps within a 1024 x 768 screen.
    auto* moves = new QHBoxLayout;
    for (int i = 0; i < 9; ++i) {
        cmdNextPatient[i] = new QPushButton(next.at(i), page);
        moves->addWidget(cmdNextPatient[i]);
        ui::connectGuarded(ctx_, cmdNextPatient[i], &QPushButton::clicked, this, QStringLiteral("open the window"),
                           [this, i] { cmdNextPatient_Click(i); });
    }
    moves->addStretch();
    v->addLayout(moves);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdExit);
    v->addLayout(buttons);

    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the requests"),
                       [this] { cmdSave_Click(); });
    connectOrders();
    ui::connectGuarded(ctx_, cmdExit, &QPushButton::clicked, this, QStringLiteral("close the workbench"),
                       [this] { cmdExit_Click(); });
}

void frmFinal::buildTracking(QWidget* page)
{
    auto* g = new QGridLayout(page);
    const QStringList headings = {QStringLiteral("List of Processed Requests"),
                                  QStringLiteral("List of Pending Requests"),
                                  QStringLiteral("List of Exams with Results")};
    for (int i = 0; i < 4; ++i) {
        auto* grid = new QTableWidget(page);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->verticalHeader()->setVisible(false);
        grid->horizontalHeader()->setVisible(false);
        grid->horizontalHeader()->setMinimumSectionSize(1);
        grid->setWordWrap(false);
        mshflexProcessed[i] = grid;
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, i] { mshflexProcessed_DblClick(i); });
        connect(grid, &QTableWidget::currentCellChanged, this, [this, i](int row) {
            if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && row >= 0)
                anchorRow_[i] = row;
        });
    }
    for (int i = 0; i < 3; ++i) {
        auto* box = new QVBoxLayout;
        auto* heading = new QLabel(headings.at(i), page);
        heading->setStyleSheet(QStringLiteral("font-weight: bold"));
        box->addWidget(heading);
        box->addWidget(mshflexProcessed[i], 1);
        g->addLayout(box, i == 2 ? 1 : 0, i == 1 ? 1 : 0);
    }
    auto* reports = new QVBoxLayout;
    auto* reportsHeading = new QLabel(QStringLiteral("Reports"), page);
    reportsHeading->setStyleSheet(QStringLiteral("font-weight: bold"));
    reports->addWidget(reportsHeading);
    const QStringList links = {QStringLiteral("Diet List"),
                               QStringLiteral("Census Report"),
                               QStringLiteral("Discharges for the Day"),
                               QStringLiteral("List of Requests / Orders"),
                               QStringLiteral("List of Medicines Posted"),
                               QStringLiteral("List of Supplies Posted")};
    for (int i = 0; i < 6; ++i) {
        lblReports[i] = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(links.at(i).toHtmlEscaped()), page);
        lblReports[i]->setAccessibleName(links.at(i));
        lblReports[i]->setMouseTracking(true);
        lblReports[i]->installEventFilter(this);
        connect(lblReports[i], &QLabel::linkActivated, this, [this, i] {
            ui::guarded(ctx_, this, QStringLiteral("show the report"), [this, i] { lblReports_Click(i); });
        });
        reports->addWidget(lblReports[i]);
    }
    cmdView[0] = new QPushButton(QStringLiteral("Refresh"), page);
    cmdView[1] = new QPushButton(QStringLiteral("E&xit"), page);
    cmdReprintLabRequest = new QPushButton(QStringLiteral("Reprint lab Request"), page);
    cmdReprintLabRequest->setVisible(false);
    reports->addStretch();
    reports->addWidget(cmdView[0]);
    reports->addWidget(cmdView[1]);
    g->addLayout(reports, 1, 1);
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(ctx_, cmdView[i], &QPushButton::clicked, this, QStringLiteral("load the requests"),
                           [this, i] { cmdView_Click(i); });
}

void frmFinal::buildResultPages()
{
    buildViewResults(tabSSTab1->widget(2));

    buildVitalSigns(tabSSTab1->widget(3));
    buildProfile(tabSSTab1->widget(4));

    buildClinicalSummary(tabSSTab1->widget(5));

    buildSummary(tabSSTab1->widget(6));
}

// --- Loading ----------------------------------------------------------------

void frmFinal::Form_Load()
{
    txtId->setText(ctx_.patient.gSelectedIdNum);
    txtPno->setText(ctx_.patient.gSelectedHospNum);
    Form_Initialize();
    Timer1->start();
    ctx_.workbench.setAllTabFlags();
    Get_XrayResults();
    Get_VitalSigns();
    Get_PatientProfile();
    Get_ConfinementPeriod();
    initializetable();
    Get_AccountName();
    tabSSTab1->setCurrentIndex(0);
}

void frmFinal::Form_Initialize()
{
    for (int r = 0; r < flxSummary->rowCount(); ++r)
        for (int c = 0; c < flxSummary->columnCount(); ++c) {
            if (!flxSummary->item(r, c))
                flxSummary->setItem(r, c, new QTableWidgetItem);
            flxSummary->item(r, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    if (flxSummary->item(1, 1))
        flxSummary->item(1, 1)->setBackground(QColor(255, 255, 192));

    // A summary without a row or with a Null leaves no other patient's amount.
    ctx_.workbench.gHospitalBillSummarized = 0;
    const db::Recordset bill = ctx_.db().callProcedure(
        QStringLiteral("BILLING"), QStringLiteral("sp_pars_computehospitalbillsummarized"), {txtId->text()});
    if (!bill.isEmpty() && bill.hasField(QStringLiteral("HospitalBillSummarized")))
        ctx_.workbench.gHospitalBillSummarized = bill.value(QStringLiteral("HospitalBillSummarized")).toDouble();

    ctx_.workbench.gPendingExamText = QStringLiteral("The same exam had been requested at...");
    ctx_.workbench.gPendingExamSuffix = QStringLiteral("   and it is Pending...");

    Init_OrderGrid();
    Load_ExamLists();
}

void frmFinal::Timer1_Timer()
{
    Timer1->stop();
    // One read transaction for the whole load: the files are locked once, not at every statement.
    auto reading = ctx_.db().transaction(db::TransactionMode::Deferred);
    Load_PatientInfo();
    reading.commit();
    tabSSTab2->setCurrentIndex(0);
}

void frmFinal::Load_PatientInfo()
{
    auto& w = ctx_.workbench;
    db::Connection& c = ctx_.db();
    loadClock_.start();
    meterPainted_ = false;
    const auto loaded = qScopeGuard([this] { loadClock_.invalidate(); });
    // Printouts read these: they are this patient's or empty, never the last one's.
    w.gAdmissionDate.clear();
    w.gDischargeDate.clear();
    w.gRoomID.clear();
    w.gPatientAddress.clear();

    const db::Recordset visit =
        c.firstRows(QStringLiteral("select * from patient_data..tboutpatient where idnum = ?"), 1, {txtId->text()});
    if (!visit.isEmpty())
        w.gAttendingDoctorCode = visit.text(QStringLiteral("DoctorID1"));

    const bool inPatient = selectedPatientIsInPatient();
    ownInPatient_ = inPatient;

    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (!finder)
        throw db::Error(QStringLiteral("load the patient"), QString(),
                        QStringLiteral("the patient finder is not open"));

    if (inPatient) {
        // The finder finds visits too: on this path only an admission counts.
        if (finder->ValidateAdmission(txtId->text()) && finder->Admission().InPatient) {
            const components::FinderAdmission& a = finder->Admission();
            const components::FinderPatient& p = a.Patient;
            setBox(txtPatient, BannerName(p.LastName, p.FirstName, p.MiddleName));
            PatientFullName = FullName(p.LastName, p.FirstName, p.MiddleName);
            setBox(txtSex, p.Sex);
            setBox(txtStatus, p.CivilStatus.Description);
            setBox(txtDob, valueText(p.BirthDate));
            setBox(txtBT, p.bloodtype);

            setBox(txtDiagnosis, a.History.AdmittingDiagnosis);
            setBox(txtADMDiagnosis, a.History.AdmittingDiagnosis);
            setBox(txtChiefComplaints, a.History.ChiefComplaint);
            setBox(txtImpression, a.History.AdmittingImpression);

            PatientAccountNumber = p.Account.AccountNumber;
            w.gPatientCompany = a.Account.Company;

            setBox(txtAge, valueText(a.Age));
            setBox(txtPno, a.HospitalNumber);
            setBox(txtId, a.IDNumber);
            setBox(txtRoom, a.Room.RoomID);
            ctx_.patient.gRoomClassID = a.Room.RoomClassID;
            w.gAdmissionDate = valueText(a.AdmissionDate);
            w.gDischargeDate = a.dischargeDate.isValid() ? valueText(a.dischargeDate) : QString();
            w.gRoomID = a.Room.RoomID;
            setBox(txtDateAdmitted, dateText(a.AdmissionDate));
            setBox(txtMannerOfAdmission, a.HowAdmitted.Description);

            w.gAttendingDoctorCode = a.AttendingDoctor1.Code;
            setBox(txtDoctor2, a.AttendingDoctor2.completename);
            setBox(txtDoctor1, a.AttendingDoctor1.completename);

            if (finder->PatientMaster().LoadPatient(txtPno->text())) {
                w.gPatientAddress = finder->PatientMaster().Address.CompleteAddress;
                PatientAccountNumber = finder->PatientMaster().Account.AccountNumber;
            }

            const db::Recordset diet = c.firstRows(
                QStringLiteral(
                    "SELECT tbCoDiet.Diet, tbpatient2.DietID FROM PATIENT_DATA..tbpatient2 AS tbpatient2 "
                    "LEFT OUTER JOIN BUILD_FILE..tbCoDiet AS tbCoDiet ON tbpatient2.DietID = tbCoDiet.DietID "
                    "WHERE tbpatient2.Idnum = ?"),
                1, {txtId->text()});
            setBox(txtAdiet, diet.isEmpty() ? QString() : diet.text(QStringLiteral("Diet")));
        }
    } else {
        components::FinderOutPatient& op = finder->PatientClass().clsOutPatient;
        // The finder takes the admission number first, then the hospital number.
        if (op.OpenOutPatient(txtId->text(), txtPno->text()) && showOutPatientVisit(op, QStringLiteral("OPD"))) {
            PatientAccountNumber = op.Patient.Account.AccountNumber;
            setBox(txtDoctor1, op.doctor1.completename);
            setBox(txtDoctor2, op.doctor2.completename);
            setBox(txtDoctor3, op.doctor3.completename);
        }
    }

    // Every line edit of the window shows the start of its text. The boxes are all made with
    // the window: they are looked up once.
    if (boxes_.isEmpty())
        for (QLineEdit* box : findChildren<QLineEdit*>())
            boxes_.append(box);
    for (const QPointer<QLineEdit>& box : std::as_const(boxes_))
        if (box)
            box->setCursorPosition(0);

    paintMeterOnceSeen();
    Get_Requests();
    pctMeter->setVisible(false);
}

bool frmFinal::meterHeld() const
{
    return loadClock_.isValid() && loadClock_.elapsed() < kMeterDelayMs;
}

void frmFinal::paintMeterOnceSeen()
{
    if (!loadClock_.isValid() || meterPainted_ || meterHeld())
        return;
    meterPainted_ = true;
    pctMeter->setVisible(true);
    lblMeter->setEnabled(true);
    lblMeter->setVisible(true);
    pctMeter->repaint();
    meterClock_.start();
}

bool frmFinal::showOutPatientVisit(components::FinderOutPatient& op, const QString& room)
{
    auto& w = ctx_.workbench;
    ctx_.patient.gRoomClassID = QStringLiteral("A");
    w.gAdmissionDate = valueText(op.AdmissionDate);
    w.gDischargeDate = op.dischargeDate.isValid() ? valueText(op.dischargeDate) : QString();
    w.gRoomID = QStringLiteral("OPD");

    const bool loaded = op.Patient.LoadPatient(txtPno->text());
    if (loaded) {
        const components::FinderPatient& p = op.Patient;
        setBox(txtPatient, BannerName(p.LastName, p.FirstName, p.MiddleName));
        setBox(txtSex, p.Sex);
        setBox(txtStatus, p.CivilStatus.Description);
        setBox(txtDob, valueText(p.BirthDate));
        setBox(txtAge, valueText(p.Age));
        setBox(txtRoom, room);
    }
    setBox(txtChiefComplaints, op.OPDHistory.ChiefComplaint);
    setBox(txtMannerOfAdmission, op.OPDHistory.HowAdmitted.Description);
    setBox(txtBp, op.OPDHistory.BloodPressure);
    setBox(txtATemp, op.OPDHistory.Temperature);
    setBox(txtAWt, op.OPDHistory.Weight);
    setBox(txtDateAdmitted, dateText(op.AdmissionDate));
    return loaded;
}

bool frmFinal::selectedPatientIsInPatient() const
{
    // The selected row of the patient list decides; without one, the number does.
    const auto& w = ctx_.workbench;
    const std::optional<QString> type = w.selectedPatientType ? w.selectedPatientType() : std::optional<QString>();
    return type ? *type == QStringLiteral("I") : shared::IsNumericText(txtId->text().trimmed());
}

void frmFinal::Get_AccountName()
{
    const db::Recordset rs = ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"),
                                                     QStringLiteral("spKidney_GetAccountName"), {txtId->text()});
    if (rs.isEmpty())
        return;
    txtAccountNum->setText(rs.text(QStringLiteral("AccountNum")));
    PatientAccountNumber = rs.text(QStringLiteral("AccountNum"));
    txtAccount->setText(rs.text(QStringLiteral("AccountName")));
    ctx_.workbench.gPatientCompany = rs.text(QStringLiteral("AccountName"));
    txtAccount->setCursorPosition(0);
}

bool frmFinal::HasBillingDate(const QString& unused)
{
    Q_UNUSED(unused);
    const QString id = txtId->text();
    const QString sql = shared::IsNumericText(id)
                            ? QStringLiteral("select BillingDate from Patient_data..tbpatient where idnum = ?")
                            : QStringLiteral("select BillingDate from Patient_data..tbOutpatient where idnum = ?");
    const db::Recordset rs = ctx_.db().firstRows(sql, 1, {id});
    if (rs.isEmpty() || rs.isNull(QStringLiteral("BillingDate")))
        return false;
    // The zero date (1 January 1900 and before) is no billing date.
    const QDateTime d = db::toDateTime(rs.value(QStringLiteral("BillingDate")));
    return d.isValid() && d.date() > QDate(1900, 1, 1);
}

// --- The request lists ------------------------------------------------------

void frmFinal::layGrid(QTableWidget* grid)
{
    // The list is written again over its cells (fillList): what a clear would undo here is the
    // selection, the heading row and the columns.
    grid->selectionModel()->clear();
    grid->scrollToTop();
    if (grid->rowCount() < 2)
        grid->setRowCount(2);
    grid->setColumnCount(11);
    for (int c = 0; c < 11; ++c) {
        if (QTableWidgetItem* h = grid->item(0, c); h && h->text() == kListHeaders.at(c))
            continue;
        auto* h = new QTableWidgetItem(kListHeaders.at(c));
        h->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid->setItem(0, c, h);
    }
    // A list on a page not shown yet has no size of its own: it takes its half of the page.
    const int widthTwips = std::max(grid->width(), tabSSTab1->width() / 2 - 24) * kTwipsPerPixel;
    for (int c = 0; c < 11; ++c) {
        const int twips = kListWidths[c] < 0 ? int(double(widthTwips) / -kListWidths[c] + 0.5) : kListWidths[c];
        grid->setColumnWidth(c, std::max(1, twips / kTwipsPerPixel));
    }
}

void frmFinal::fillList(int member, const QString& kind)
{
    QTableWidget* grid = mshflexProcessed[member];
    paintMeterOnceSeen(); // a list slow to come shows the meter while it is read
    components::RequestList& list = components::RequestList::instance(ctx_);
    db::Recordset rs = list.GetRequests(ctx_.db(), txtId->text(), kind);
    if (rs.eof()) {
        grid->setRowCount(1); // the rows of the last load go, with their cells
        grid->setRowCount(2);
        grid->setEnabled(false);
        return;
    }
    // A list that receives rows takes double clicks again.
    grid->setEnabled(true);
    const QStringList& fields = components::RequestList::fieldNames();
    std::array<int, 10> columns{};
    for (int f = 0; f < 10; ++f)
        columns[f] = rs.fieldIndex(fields.at(f));
    const int total = rs.recordCount();
    // Record k in row k, with or without a description; the rows past them go. A cell that
    // shows the same again is left alone, so that reloading an unchanged list costs little.
    grid->setRowCount(total + 1);
    const GridBatch batch(grid);
    // The model's per-cell signal is held back for all the cells (nothing else here changes
    // the model): the view repaints once when the batch ends.
    const QSignalBlocker quiet(grid->model());
    while (!rs.eof()) {
        setMeter(int(float(rs.position() + 1) / float(total) * 100.0f));
        const int row = rs.position() + 1;
        for (int f = 0; f < 10; ++f) {
            const QVariant v = columns[f] >= 0 ? rs.value(columns[f]) : QVariant();
            const QString text = valueText(v);
            QTableWidgetItem* cell = grid->item(row, f + 1);
            if (!cell) {
                cell = new QTableWidgetItem(text);
                grid->setItem(row, f + 1, cell);
            } else if (cell->text() != text) {
                cell->setText(text);
            }
            // The request's date-time itself, sent back by the cancellation.
            if (f == 3 && cell->data(Qt::UserRole) != v)
                cell->setData(Qt::UserRole, v);
        }
        rs.next();
    }
}

void frmFinal::setMeter(int percent)
{
    if (ProgressBarMeter->value() == percent)
        return;
    paintMeterOnceSeen();
    if (!ProgressBarMeter->isVisible()) {
        ProgressBarMeter->setValue(percent); // nothing to paint
        return;
    }
    // The bar paints itself at each new value; painting the window that often
    // would cost more than the reading, so it is painted every few
    // milliseconds and at the end of each list.
    // A patient's load paints nothing before it has lasted long enough to be seen.
    const bool paint =
        !meterHeld() && (percent >= 100 || !meterClock_.isValid() || meterClock_.elapsed() >= kMeterDelayMs);
    ProgressBarMeter->setUpdatesEnabled(paint);
    ProgressBarMeter->setValue(percent);
    if (paint) {
        meterClock_.start();
        meterPainted_ = true;
    }
    ProgressBarMeter->setUpdatesEnabled(true);
}

void frmFinal::Get_Requests()
{
    for (int i = 0; i < 3; ++i)
        layGrid(mshflexProcessed[i]);
    // Pending, processed, then the results. A list whose reading fails, and those after it,
    // show no rows of the last load, as after a clear.
    const std::array<std::pair<int, const char*>, 3> lists{{{1, "2"}, {0, "1"}, {2, "3"}}};
    size_t next = 0;
    try {
        for (; next < lists.size(); ++next)
            fillList(lists[next].first, QString::fromLatin1(lists[next].second));
    } catch (...) {
        for (; next < lists.size(); ++next) {
            mshflexProcessed[lists[next].first]->setRowCount(1);
            mshflexProcessed[lists[next].first]->setRowCount(2);
        }
        throw;
    }
}

int frmFinal::Row(int index) const
{
    return anchorRow_[index];
}

int frmFinal::RowSel(int index) const
{
    const int current = mshflexProcessed[index]->currentRow();
    return current >= 0 ? current : anchorRow_[index];
}

void frmFinal::mshflexProcessed_DblClick(int index)
{
    try {
        if (index != 1) {
            Get_Requests();
            return;
        }
        QTableWidget* grid = mshflexProcessed[1];
        auto cellText = [grid](int row, int col) {
            const QTableWidgetItem* item = grid->item(row, col);
            return item ? item->text() : QString();
        };
        const bool tarne = ctx_.hospital.gClientName == QStringLiteral("TARNE");
        if (tarne && cellText(RowSel(1), 3) == QStringLiteral("LB")) {
            ctx_.messages->information(
                this, QStringLiteral("Unable to Cancel Request, please call Laboratory department to cancel Request"),
                kMessage);
            return;
        }
        if (!ctx_.messages->askYesNo(this, QStringLiteral("Are you sure you want to Cancel this request?"),
                                     QString())) {
            Get_Requests();
            return;
        }
        {
            shared::frmUserValidation validation(ctx_, this);
            ui::runModal(ctx_, validation);
        }
        if (!ctx_.validated.gUserValidated)
            return;

        const int row = Row(1);
        const QTableWidgetItem* requested = grid->item(row, 4);
        const QVariant requestDate = requested ? requested->data(Qt::UserRole) : QVariant();
        const QString code = cellText(row, 5);
        const QString dept = cellText(row, 3);
        const QString resultBy = cellText(row, 10).trimmed();

        // The cancellation is dated by the server's clock now.
        shared::LoadServerDate(ctx_);

        auto tx = ctx_.db().transaction();
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_UpdateNurseLogBook"),
                                {txtPno->text(), txtId->text(), code, dept, requestDate, QStringLiteral(" "),
                                 ctx_.session.gServerDateTime, ctx_.validated.gValidatedUserId});
        if (!tarne)
            components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), ctx_.validated.gValidatedUserId,
                                                   QStringLiteral("Cancel Requested Exam for Patient : ") +
                                                       txtPatient->text() + QStringLiteral(" ( ") + resultBy +
                                                       QStringLiteral(" ) "));
        tx.commit();
        Get_Requests();
    } catch (const db::Error& e) {
        // The transaction's guard has rolled the cancellation and its audit line back.
        const QString description = e.driverText().isEmpty() ? e.userMessage() : e.driverText();
        ctx_.messages->show(this, QStringLiteral("Error While Canceling Request  ") + description, QString(),
                            ui::Icon::None, ui::Buttons::Ok);
    } catch (const std::exception& e) {
        ctx_.messages->show(this, QStringLiteral("Error While Canceling Request  ") + QString::fromUtf8(e.what()),
                            QString(), ui::Icon::None, ui::Buttons::Ok);
    }
}

// --- Closing ----------------------------------------------------------------

void frmFinal::cmdExit_Click()
{
    if (!ctx_.messages->askYesNo(this, QStringLiteral("Do you want to cancel?"), kMessage))
        return;
    // The exam pickers close with the workbench (Form_Unload); Exit also
    // closes the patient search.
    if (ctx_.workbench.closePatientSearch)
        ctx_.workbench.closePatientSearch();
    done(QDialog::Accepted);
}

void frmFinal::done(int result)
{
    QDialog::done(result);
    Form_Unload();
}

void frmFinal::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        Form_Unload();
}

void frmFinal::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    hide();
    // The exam pickers go with the workbench.
    for (QWidget* picker : findChildren<frmExamPicker*>())
        picker->hide();
    if (ctx_.gFrmFinal.get() == this)
        ctx_.gFrmFinal.reset();
}

void frmFinal::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape does not close the workbench: Exit asks first.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool frmFinal::eventFilter(QObject* watched, QEvent* event)
{
    if (keyFilter(watched, event))
        return true;
    // A key typed into the name box is taken in upper case (the box is read-only).
    if (watched == txtPatient && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString up = key->text().toUpper();
        if (!up.isEmpty() && up != key->text()) {
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), up);
            QCoreApplication::sendEvent(txtPatient, &upper);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace workbench
