#include "shell/frmMain.h"

#include "requests/frmRequestEntry.h"

#include "assessment/frmCash.h"
#include "assessment/frmCashList.h"
#include "assessment/frmCashWalkIn.h"
#include "charges/frmCancelList.h"
#include "charges/frmCancellation.h"
#include "charges/frmCharge.h"
#include "charges/frmPostReceivable.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "flowsheet/frmBuildMachine.h"
#include "patients/PatientListCells.h"
#include "patients/PatientListView.h"
#include "patients/frmDischargeMenu.h"
#include "patients/frmDischargeNotice.h"
#include "patients/frmHBPS.h"
#include "patients/frmHemoPatients.h"
#include "registration/frmSearchPatient.h"
#include "shared/PatientLookups.h"
#include "shell/Announcer.h"
#include "shell/UserRights.h"
#include "shell/frmSplash.h"
#include "treatment/frmHemoResultEntry.h"
#include "ui/AccessKeys.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

const QColor kClientColour(0x36, 0x59, 0x83);

// The MDI client: the back colour with the window's picture centred on it.
class MdiClient : public QMdiArea {
public:
    explicit MdiClient(QWidget* parent) : QMdiArea(parent) { setBackground(kClientColour); }

    QImage picture;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        if (picture.isNull())
            return;
        QPainter p(viewport());
        const QRect area = viewport()->rect();
        const QPoint at((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2);
        p.drawImage(at, picture);
    }
};

QString picturePath(const QString& name)
{
    return QStringLiteral(":/resources/images/%1.png").arg(name);
}

QIcon picture(const QString& name)
{
    const QString path = picturePath(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QFont verdana()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(8.25);
    return f;
}

// Restores a timer's Enabled state when a handler leaves early.
template <typename F>
struct OnExit {
    F f;
    ~OnExit() { f(); }
};
template <typename F>
OnExit(F) -> OnExit<F>;

} // namespace

void FormTimer::setEnabled(bool on)
{
    enabled_ = on;
    if (on && interval() > 0)
        start();
    else
        stop();
}

void setMenuEnabled(QMenu* menu, bool on)
{
    if (!menu)
        return;
    menu->menuAction()->setEnabled(on);
    menu->setEnabled(on);
}

bool isMenuEnabled(const QMenu* menu)
{
    return menu && menu->menuAction()->isEnabled();
}

frmMain::frmMain(core::AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmMain"));
    ui::installAccessKeyScopes();
    setWindowTitle(QStringLiteral("KELVOR - Hemodialysis"));
    const QIcon icon = picture(QStringLiteral("hemodialysis"));
    if (!icon.isNull())
        setWindowIcon(icon);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    buildCommandStrip();
    column->addWidget(Picture1);

    fraHidden = new QFrame(central);
    fraHidden->setObjectName(QStringLiteral("fraHidden"));
    txtBillingDate = new QLineEdit(fraHidden);
    txtBillingDate->setObjectName(QStringLiteral("txtBillingDate"));
    txtBillingDate->setReadOnly(true);
    fraHidden->setVisible(false);
    column->addWidget(fraHidden);

    auto* client = new MdiClient(central);
    client->setObjectName(QStringLiteral("mdiArea"));
    mdiArea = client;
    connect(mdiArea, &QMdiArea::subWindowActivated, this,
            [this] { QTimer::singleShot(0, this, [this] { releaseMemoryOfClosedWindows(); }); });
    column->addWidget(mdiArea, 1);
    setCentralWidget(central);

    buildStatusBar();

    tmrNotice = new FormTimer(this);
    tmrNotice->setObjectName(QStringLiteral("tmrNotice"));
    tmrMerlin = new FormTimer(this);
    tmrMerlin->setObjectName(QStringLiteral("tmrMerlin"));
    Timer1 = new FormTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(tmrNotice, &QTimer::timeout, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("count the discharge notices"), [this] { CountDischargeNotices(); });
    });
    connect(tmrMerlin, &QTimer::timeout, this, [this] { AnnounceDischargeNotice(); });
    // Nothing enables it. The patient search it opens after the splash is not part of the program yet.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->setEnabled(false);
        frmSplash splash;
        ui::runModal(ctx_, splash);
    });

    buildMenus();

    controls_.mdiArea = mdiArea;
    controls_.fraPat = fraPat;
    controls_.txtHospNum = txtHospNum;
    controls_.txtIDNum = txtIDNum;
    controls_.txtPatName = txtPatName;
    controls_.txtPatInOut = txtPatInOut;
    controls_.txtBillingDate = txtBillingDate;
    controls_.lblStatus = lblStatus;
    controls_.cmdDatasheet = cmdDatasheet;
    controls_.mnuEntries = mnuEntries;

    // The nurse workbench takes the in/out decision from the patient list's selected row.
    // The workbench's Exit closes the patient search too.
    ctx_.workbench.closePatientSearch = [this] {
        if (searchPatient_ && searchPatient_->parentWidget())
            searchPatient_->parentWidget()->close();
    };
    ctx_.workbench.selectedPatientType = [this]() -> std::optional<QString> {
        if (!patientList_)
            return std::nullopt;
        const int row = patientList_->ListView1->selectedRow();
        if (row < 0)
            return std::nullopt;
        return patientList_->ListView1->itemText(row, 6);
    };
    ctx_.workbench.selectedPatientItem = [this](int subItem) -> std::optional<QString> {
        const int row = patientList_ ? patientList_->ListView1->selectedRow() : -1;
        if (row < 0)
            return std::nullopt;
        return patientList_->ListView1->itemText(row, subItem);
    };
    // The workbench's ways out to the windows of the modules above it.
    ctx_.workbench.openDischargeMenu = [this](QWidget* parent, const QString& admDate, const QString& admTime) {
        const int row = patientList_ ? patientList_->ListView1->selectedRow() : -1;
        patients::frmDischargeMenu window(ctx_, controls_,
                                          row >= 0 ? patientList_->ListView1->itemText(row, 3) : QString(), parent);
        window.Load();
        window.txtAdmDate->setText(admDate);
        window.txtADMTime->setText(admTime);
        ui::runModal(ctx_, window);
    };
    ctx_.workbench.openDischargeOrder = [this](QWidget* parent) {
        patients::frmHBPS window(ctx_, parent);
        window.Load();
        ui::runModal(ctx_, window);
    };
    ctx_.workbench.openPostCharges = [this](const QString& name, const QString& hospNum, const QString& idNum) {
        return charges::frmCharge::Open_PostCharges(ctx_, name, hospNum, idNum);
    };
    ctx_.workbench.openOlderPostCharges = [this](bool focusEntryBox) {
        charges::frmCharge::ShowPostChargesWindow(ctx_, focusEntryBox);
    };
    ctx_.workbench.patientSearchOption = [this](int index) {
        const registration::frmSearchPatient* search = searchPatient();
        return search && index >= 0 && index < 3 && search->optPatientType[index]->isChecked();
    };
    // The cash patient picker's pick in cash-communication mode.
    ctx_.flow.closeCashList = [] { assessment::CloseCashList(); };
    ctx_.flow.openCashForm = [this](QWidget* parent) { assessment::OpenCashForm(ctx_, parent); };
    ctx_.flow.openCashPicker = [this](QWidget* parent) { assessment::OpenCashPicker(ctx_, parent, nullptr); };
}

frmMain::~frmMain()
{
    ctx_.workbench.selectedPatientType = nullptr;
    ctx_.workbench.selectedPatientItem = nullptr;
    ctx_.workbench.closePatientSearch = nullptr;
    ctx_.workbench.openDischargeMenu = nullptr;
    ctx_.workbench.openDischargeOrder = nullptr;
    ctx_.workbench.openPostCharges = nullptr;
    ctx_.workbench.openOlderPostCharges = nullptr;
    ctx_.workbench.patientSearchOption = nullptr;
    ctx_.flow.closeCashList = nullptr;
    ctx_.flow.openCashForm = nullptr;
    ctx_.flow.openCashPicker = nullptr;
    ctx_.gFrmFinal.reset();
    // The patient search's closing brings the patient list forward: not while both go.
    if (searchPatient_)
        searchPatient_->disconnect(this);
    // The MDI children may read the strip while they go.
    if (mdiArea)
        mdiArea->closeAllSubWindows();
}

void frmMain::buildCommandStrip()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(59); // 885 twips
    auto* row = new QHBoxLayout(Picture1);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);

    auto button = [this, row](QToolButton*& b, const char* name, const QString& caption, const QString& pic,
                              int widthTwips) {
        b = new QToolButton(Picture1);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setFont(verdana());
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        stripPictures_.append({b, pic});
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(widthTwips / 15, 55);
        row->addWidget(b);
    };
    button(cmdRegister, "cmdRegister", QStringLiteral("&Register"), QStringLiteral("register"), 1335);
    button(cmdPatientList, "cmdPatientList", QStringLiteral("&Patient List"), QStringLiteral("patientlist"), 1335);
    button(cmdCash, "cmdCash", QStringLiteral("Cash &Assess."), QStringLiteral("cash"), 1335);
    button(cmdResultEntry, "cmdResultEntry", QStringLiteral("&Nurse Activity"), QStringLiteral("nurse"), 1455);
    button(cmdPostCharge, "cmdPostCharge", QStringLiteral("Post &Charge"), QStringLiteral("postcharge"), 1335);
    button(cmdDatasheet, "cmdDatasheet", QStringLiteral("&Datasheet"), QStringLiteral("datasheet"), 1335);
    button(cmdCSRRequest, "cmdCSRRequest", QStringLiteral("CSR Request"), QStringLiteral("csr"), 1335);
    button(cmdPharmacy, "cmdPharmacy", QStringLiteral("Pharmacy "), QStringLiteral("pharmacy"), 1335);
    // The pictures are read on another thread meanwhile, while the user logs in; the window
    // puts them on the buttons when it is first shown.
    QStringList names;
    for (const auto& entry : std::as_const(stripPictures_))
        names.append(entry.second);
    stripImages_ = std::async(std::launch::async, [names] {
        QList<QImage> images;
        for (const QString& name : names) {
            const QImage image(picturePath(name));
            images.append(image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        return images;
    });
    cmdDatasheet->setVisible(false);
    connect(cmdPostCharge, &QToolButton::clicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("open the charge entry"), [this] { cmdPostCharge_Click(); });
    });
    cmdCSRRequest->setVisible(false);
    cmdPharmacy->setVisible(false);
    connect(cmdPharmacy, &QToolButton::clicked, this,
            [this] { requests::OpenPharmacyRequest(ctx_, txtHospNum->text(), txtIDNum->text()); });
    connect(cmdCSRRequest, &QToolButton::clicked, this,
            [this] { requests::OpenSupplyRequest(ctx_, txtHospNum->text(), txtIDNum->text()); });

    // The selected-patient strip.
    fraPat = new QFrame(Picture1);
    fraPat->setObjectName(QStringLiteral("fraPat"));
    fraPat->setAutoFillBackground(true);
    QPalette white = fraPat->palette();
    white.setColor(QPalette::Window, Qt::white);
    fraPat->setPalette(white);
    auto* rows = new QVBoxLayout(fraPat);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    rows->addStretch(1);
    stripRow1_ = new QHBoxLayout;
    stripRow2_ = new QHBoxLayout;
    rows->addLayout(stripRow1_);
    rows->addLayout(stripRow2_);
    rows->addStretch(1);
    QHBoxLayout* strip = stripRow1_;

    lblSelectedPatient = new QLabel(QStringLiteral("SELECTED PATIENT : "), fraPat);
    lblSelectedPatient->setObjectName(QStringLiteral("lblSelectedPatient"));
    strip->addWidget(lblSelectedPatient);

    auto box = [this, strip](QLineEdit*& b, const char* name, const QString& tip, bool centred, int widthPx) {
        b = new QLineEdit(fraPat);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setReadOnly(true);
        if (centred)
            b->setAlignment(Qt::AlignCenter);
        b->setMinimumWidth(widthPx);
        strip->addWidget(b);
    };
    box(txtPatName, "txtPatName", QStringLiteral("Patient Name"), false, 220); // bold: measureStrip()
    box(txtHospNum, "txtHospNum", QStringLiteral("Hosptial Num / Patient ID"), true, 90);
    box(txtIDNum, "txtIDNum", QStringLiteral("ID Num / Reg. Num"), true, 90);
    box(txtPatInOut, "txtPatInOut", QStringLiteral("In/Out Patient"), true, 30);

    lblStatus = new QLabel(fraPat);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    arial.setBold(true);
    lblStatus->setFont(arial);
    QPalette red = lblStatus->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblStatus->setPalette(red);
    strip->addWidget(lblStatus);

    cmdClosePatient = new QPushButton(QStringLiteral("Cl&ose Patient"), fraPat);
    cmdClosePatient->setObjectName(QStringLiteral("cmdClosePatient"));
    cmdClosePatient->setVisible(false);
    strip->addWidget(cmdClosePatient);
    // Measured when the window (or the strip, in a window not yet shown) is first shown:
    // its fonts are not needed before the log-in (setVisible).
    arrangeStrip(true);
    fraPat->installEventFilter(this);

    fraPat->setVisible(false);
    row->addWidget(fraPat, 1);
    row->addStretch(0);
}

void frmMain::arrangeStrip(bool oneRow)
{
    stripOneRow_ = oneRow;
    QHBoxLayout* to = oneRow ? stripRow1_ : stripRow2_;
    QHBoxLayout* from = oneRow ? stripRow2_ : stripRow1_;
    for (QWidget* w : std::initializer_list<QWidget*>{txtHospNum, txtIDNum, txtPatInOut, lblStatus, cmdClosePatient}) {
        from->removeWidget(w);
        to->addWidget(w);
    }
    if (!oneRow)
        stripRow2_->addStretch(1);
    else
        for (int i = stripRow2_->count() - 1; i >= 0; --i)
            delete stripRow2_->takeAt(i);
    fraPat->layout()->invalidate(); // the outer layout keeps its measures otherwise
}

void frmMain::measureStrip()
{
    if (stripMeasured_)
        return;
    stripMeasured_ = true;
    QFont bold = txtPatName->font();
    bold.setBold(true);
    txtPatName->setFont(bold);
    // Room for the status text, so that it does not move the boxes.
    lblStatus->setMinimumWidth(lblStatus->fontMetrics().horizontalAdvance(QStringLiteral("PWD Patient")) + 8);
    // The strip takes one row where it fits and two below that, so that the
    // window fits a 1024-pixel screen with the patient's name still readable.
    arrangeStrip(false);
    const int twoRows = fraPat->layout()->minimumSize().width();
    arrangeStrip(true);
    stripOneRowWidth_ = fraPat->layout()->minimumSize().width();
    fraPat->setMinimumWidth(twoRows);
}

QMenuBar* frmMain::menuBar()
{
    QMenuBar* bar = QMainWindow::menuBar();
    for (QAction* entry : std::as_const(barEntries_))
        bar->addAction(entry);
    barEntries_.clear();
    return bar;
}

void frmMain::setVisible(bool visible)
{
    // What the log-in does not need, before the window is first laid out.
    if (visible) {
        menuBar();
        measureStrip();
        if (stripImages_.valid()) {
            const QList<QImage> images = stripImages_.get();
            for (qsizetype i = 0; i < stripPictures_.size(); ++i)
                if (!images.value(i).isNull())
                    stripPictures_[i].first->setIcon(QIcon(QPixmap::fromImage(images.at(i))));
            stripPictures_.clear();
        }
    }
    QMainWindow::setVisible(visible);
}

bool frmMain::isPatientStripOneRow() const
{
    return stripOneRow_;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fraPat && (event->type() == QEvent::ShowToParent || event->type() == QEvent::Resize))
        measureStrip();
    if (watched == fraPat && event->type() == QEvent::Resize) {
        const bool oneRow = fraPat->width() >= stripOneRowWidth_;
        if (oneRow != stripOneRow_)
            arrangeStrip(oneRow);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::buildStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbPanel1_ = new QLabel(sbStatusBar);
    sbPanel1_->setObjectName(QStringLiteral("sbPanel1"));
    sbStatusBar->addWidget(sbPanel1_, 1);
    setStatusBar(sbStatusBar);
}

void frmMain::setWindowTitle(const QString& caption)
{
    caption_ = caption;
    settingCaption_ = true;
    QMainWindow::setWindowTitle(caption);
    settingCaption_ = false;
}

void frmMain::changeEvent(QEvent* event)
{
    // A maximised MDI child rewrites the title as "caption - [child]" and puts
    // back the title it found when it is restored; both go back to the caption.
    if (event->type() == QEvent::WindowTitleChange && !settingCaption_ && windowTitle() != caption_) {
        settingCaption_ = true;
        QMainWindow::setWindowTitle(caption_);
        settingCaption_ = false;
    }
    QMainWindow::changeEvent(event);
}

void frmMain::setStatusPanelText(const QString& text)
{
    sbPanel1_->setText(text);
}

QString frmMain::statusPanelText() const
{
    return sbPanel1_->text();
}

void frmMain::buildMenus()
{
    // The titles are put on the bar when it is first asked for: making the bar reads the
    // style's pictures, which loads every image plugin, not needed before the log-in.
    auto title = [this](const char* name, const QString& caption) {
        auto* m = new QMenu(caption, this);
        barEntries_.append(m->menuAction());
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto sub = [](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto item = [](QMenu* parent, const char* name, const QString& caption, const QKeySequence& key = QKeySequence()) {
        QAction* a = parent->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    auto separator = [](QMenu* parent, const char* name) {
        QAction* a = parent->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // A title without items: chosen on the bar itself.
    auto bare = [this](const char* name, const QString& caption) {
        auto* a = new QAction(caption, this);
        barEntries_.append(a);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    mnuFile = title("mnuFile", QStringLiteral("&File"));
    mnuPatientList = item(mnuFile, "mnuPatientList", QStringLiteral("Patients' List"));
    mnuCashAssessment = item(mnuFile, "mnuCashAssessment", QStringLiteral("Assessment"));
    mnuPostCharge = item(mnuFile, "mnuPostCharge", QStringLiteral("Post Charge"));
    mnuLedger = item(mnuFile, "mnuLedger", QStringLiteral("Patient's Ledger"));
    mnuReceivable = item(mnuFile, "mnuReceivable", QStringLiteral("Receivable Entry"));
    mnuUserSetting = item(mnuFile, "mnuUserSetting", QStringLiteral("User Settings"));
    mnuExit2 = item(mnuFile, "mnuExit2", QStringLiteral("Exit"));
    mnuPatientList->setVisible(false);
    mnuCashAssessment->setVisible(false);
    mnuPostCharge->setVisible(false);
    mnuReceivable->setVisible(false);
    mnuReceivable->setEnabled(false);

    mnuRequest = title("mnuRequest", QStringLiteral("Re&quest"));
    mnuAssessment =
        item(mnuRequest, "mnuAssessment", QStringLiteral("&Assessment"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuSep3 = separator(mnuRequest, "mnuSep3");
    mnuHemoTransac = item(mnuRequest, "mnuHemoTransac", QStringLiteral("Hemodialysis Transaction"));
    mnuCash = item(mnuRequest, "mnuCash", QStringLiteral("Cash Patient"));
    mnusep = separator(mnuRequest, "mnusep");
    mnuExit = item(mnuRequest, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuRequest->menuAction()->setVisible(false);

    mnuResult = title("mnuResult", QStringLiteral("&Results"));
    mnuResultEntry =
        item(mnuResult, "mnuResultEntry", QStringLiteral("Result &Entry"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuRandomResult = item(mnuResult, "mnuRandomResult", QStringLiteral("Random - &Result Entry"));
    mnuSep2 = separator(mnuResult, "mnuSep2");
    mnuResultInquiry = item(mnuResult, "mnuResultInquiry", QStringLiteral("Result Inquiry"));
    mnuRandomResult->setVisible(false);

    mnuReport = title("mnuReport", QStringLiteral("Re&ports"));
    mnuA = sub(mnuReport, "mnuA", QStringLiteral("Audit Report"));
    mnuAuditAll = item(mnuA, "mnuAuditAll", QStringLiteral("Audit Report All"));
    mnuAuditInPatient = item(mnuA, "mnuAuditInPatient", QStringLiteral("Audit Report InPatient"));
    mnuAuditOutPatient = item(mnuA, "mnuAuditOutPatient", QStringLiteral("Audit Report OutPatient"));
    mnuAuditCash = item(mnuA, "mnuAuditCash", QStringLiteral("Audit Report Cash"));
    mnuPerItem = sub(mnuReport, "mnuPerItem", QStringLiteral("Hemodialysis Monthly Report Per Item"));
    mnuMisc = item(mnuPerItem, "mnuMisc", QStringLiteral("Charges / Misc"));
    mnuStocks = item(mnuPerItem, "mnuStocks", QStringLiteral("Supplies / Medicines"));
    mnuMonth = sub(mnuReport, "mnuMonth", QStringLiteral("Monthly Report"));
    mnuMonthAll = item(mnuMonth, "mnuMonthAll", QStringLiteral("Monthly Report All"));
    mnuMonthInPatient = item(mnuMonth, "mnuMonthInPatient", QStringLiteral("Monthly Report InPatient"));
    mnuMonthOutPatient = item(mnuMonth, "mnuMonthOutPatient", QStringLiteral("Monthly Report OutPatient"));
    mnuMonthCash = item(mnuMonth, "mnuMonthCash", QStringLiteral("Monthly Report Cash"));
    mnuComm = item(mnuReport, "mnuComm", QStringLiteral("Commission Report"));
    mnuDaily = item(mnuReport, "mnuDaily", QStringLiteral("Daily Transaction Report"));
    mnuReportDailyTrans = item(mnuReport, "mnuReportDailyTrans", QStringLiteral("Daily Transaction Report All"));
    mnuMonthTrans = item(mnuReport, "mnuMonthTrans", QStringLiteral("Monthly Transaction Report"));
    mnuReportAdjustment =
        item(mnuReport, "mnuReportAdjustment", QStringLiteral("Daily Adjustment/Cancellation Report"));
    mnuCensus = item(mnuReport, "mnuCensus", QStringLiteral("Census Report"));
    mnuStockReport = sub(mnuReport, "mnuStockReport", QStringLiteral("Hemo Stockcard Transaction Report"));
    mnuSupplies = item(mnuStockReport, "mnuSupplies", QStringLiteral("Hemo Supplies"));
    mnuMedS = item(mnuStockReport, "mnuMedS", QStringLiteral("Hemo Medicines"));
    mnuOnHand = item(mnuReport, "mnuOnHand", QStringLiteral("Hemo On-Hand Stock Report"));
    mnuHemoPriceList = item(mnuReport, "mnuHemoPriceList", QStringLiteral("Hemodialysis Price List"));
    mnuseparators = separator(mnuReport, "mnuseparators");
    mnuReport->setSeparatorsCollapsible(false); // the separator is the menu's last line
    for (QAction* a : {mnuDaily, mnuMonthTrans, mnuHemoPriceList}) {
        a->setVisible(false);
        a->setEnabled(false);
    }

    mnuMLedger = bare("mnuMLedger", QStringLiteral("Patient's Ledger"));
    mnuMLedger->setVisible(false);

    mnuEntries = title("mnuEntries", QStringLiteral("&Data Entries"));
    mnuCF4 = item(mnuEntries, "mnuCF4", QStringLiteral("PhilHealth CF4 Entry"));
    mnuEntries->menuAction()->setVisible(false);

    mnuMaintenance = title("mnuMaintenance", QStringLiteral("Maintenance"));
    mnuBuildPack = item(mnuMaintenance, "mnuBuildPack", QStringLiteral("Build Package"));
    mnuMachine = item(mnuMaintenance, "mnuMachine", QStringLiteral("Build Machine"));
    mnuDischargeNotice = item(mnuMaintenance, "mnuDischargeNotice", QStringLiteral("Discharge Notice"));
    mnuReportStatus = item(mnuMaintenance, "mnuReportStatus", QStringLiteral("Assessment Status"));
    mnuViewResults = item(mnuMaintenance, "mnuViewResults", QStringLiteral("View Results"));
    mnuChange = item(mnuMaintenance, "mnuChange", QStringLiteral("Change Charge Slip"), QKeySequence(Qt::Key_F1));
    mnuSetup = item(mnuMaintenance, "mnuSetup", QStringLiteral("HemoDialysis Setup"));
    mnuUserLogs = item(mnuMaintenance, "mnuUserLogs", QStringLiteral("User Logs"));
    mnuLock = item(mnuMaintenance, "mnuLock", QStringLiteral("Lock"), QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuBuildPack->setVisible(false);
    mnuMachine->setVisible(false);
    mnuMachine->setEnabled(false);
    mnuViewResults->setVisible(false);
    mnuChange->setVisible(false);

    mnuPrevious = bare("mnuPrevious", QStringLiteral("View Previous Patients"));
    mnuAbout = bare("mnuAbout", QStringLiteral("&About"));
    mnuAbout->setVisible(false);

    // Hidden titles stay off the bar: a hidden entry still claims its access key
    // there, which would make Alt+D and Alt+A of the Datasheet and Cash Assess.
    // buttons ambiguous (the buttons would then only take the focus).
    for (QAction* hidden : {mnuRequest->menuAction(), mnuEntries->menuAction(), mnuAbout})
        barEntries_.removeOne(hidden);

    // Items of a hidden title answer their shortcuts only while their menu is
    // up as a pop-up, never from the main window.
    for (QMenu* hidden : {mnuRequest, mnuEntries})
        for (QAction* a : hidden->actions())
            a->setShortcutContext(Qt::WidgetShortcut);

    // Every exit runs the shut-down.
    connect(cmdRegister, &QToolButton::clicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("open the patient search"), [this] { ShowSearchPatient(); });
    });
    connect(mnuHemoTransac, &QAction::triggered, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("open the patient search"), [this] { ShowSearchPatient(); });
    });
    ui::connectGuarded(ctx_, mnuResultEntry, &QAction::triggered, this, QStringLiteral("open Result Entry"),
                       [this] { treatment::openResultSelector(ctx_, this, QStringLiteral("RESULTENTRY")); });
    ui::connectGuarded(ctx_, mnuResultInquiry, &QAction::triggered, this, QStringLiteral("open Result Inquiry"),
                       [this] { treatment::openResultSelector(ctx_, this, QStringLiteral("RESULTINQUIRY")); });
    connect(mnuExit2, &QAction::triggered, this, &QWidget::close);
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    ui::connectGuarded(ctx_, mnuMachine, &QAction::triggered, this, QStringLiteral("open the machine master"),
                       [this] { mnuMachine_Click(); });
    connectCommands();
}

void frmMain::releaseMemoryOfClosedWindows()
{
    const qsizetype open = mdiArea->subWindowList().size();
    if (open < openWindows_ && ctx_.session.gConnection)
        ctx_.session.gConnection->releaseMemory();
    openWindows_ = open;
}

void frmMain::setAnnouncer(std::unique_ptr<Announcer> agent)
{
    agent_ = std::move(agent);
    if (!agent_)
        return;
    // Above the main window only: the program's dialogs and other windows cover it.
    agent_->setParent(this, agent_->windowFlags());
    connect(agent_.get(), &Announcer::doubleClicked, this, [this](const QString& name) {
        if (name.compare(QStringLiteral("merlin"), Qt::CaseInsensitive) != 0)
            return;
        ui::guarded(ctx_, this, QStringLiteral("show the discharge notices"), [this] { mnuDischargeNotice_Click(); });
    });
}

bool frmMain::setBackgroundPicture(const QString& file)
{
    QImage image(file);
    if (image.isNull())
        return false;
    static_cast<MdiClient*>(mdiArea)->picture = image;
    backgroundFile_ = file;
    mdiArea->viewport()->update();
    return true;
}

void frmMain::ShowListLoading()
{
    if (patientList_)
        patientList_->fraLoad->show();
    setCursor(Qt::WaitCursor);
    // Paint the panel; user input waits until the list is filled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmMain::HideListLoading()
{
    if (patientList_)
        patientList_->fraLoad->hide();
    unsetCursor();
}

void frmMain::ReloadPatientList()
{
    if (!patientList_)
        return;
    ShowListLoading();
    OnExit hide{[this] { HideListLoading(); }};

    patients::PatientListView* list = patientList_->ListView1;
    list->clearColumns();
    list->addColumn(QStringLiteral("Hospital #"), 1500);
    list->addColumn(QStringLiteral("Admission #"), 1500);
    list->addColumn(QStringLiteral("Patient Name"), 3800);
    list->addColumn(QStringLiteral("Admission Date"), 2200);
    list->addColumn(QStringLiteral("Discharge Date"), 2000);
    list->addColumn(QStringLiteral("Billing Date"), 2000);
    list->addColumn(QStringLiteral("Patient Type"), 1500);

    db::Recordset rs = ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadPatientList"),
                                               {QStringLiteral(""), QStringLiteral(""), QStringLiteral("")});
    list->clearRows();
    static const char* const fields[] = {"Hospital #",      "Admission #",  "Patient Name", "admission date",
                                         "Discharged Date", "Billing Date", "Patient Type"};
    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        QStringList row;
        row.reserve(7);
        for (const char* f : fields)
            row.append(patients::listCellText(rs.value(QString::fromLatin1(f))));
        rows.append(std::move(row));
    }
    const int count = int(rows.size());
    list->setRows(std::move(rows));
    patientList_->lblRecordTotal->setText(QStringLiteral("Out of   ") + QString::number(count));
}

void frmMain::CountDischargeNotices()
{
    tmrNotice->setEnabled(false);
    OnExit reenable{[this] { tmrNotice->setEnabled(true); }};

    db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spkidney_LoadDischargeNoticeCount"));
    const int recCount = rs.isEmpty() ? 0 : rs.value(QStringLiteral("recCount")).toInt();
    tmrMerlin->setEnabled(false);
    if (recCount > 0) {
        AnnounceDischargeNotice();
        tmrMerlin->setEnabled(true);
    } else if (agent_) {
        agent_->Hide();
    }
}

void frmMain::AnnounceDischargeNotice()
{
    if (!agent_)
        return;
    agent_->Show();
    agent_->setBalloonStyle(1);
    agent_->MoveTo(650, 450);
    agent_->Play(QStringLiteral("announce"));
    agent_->Speak(QStringLiteral("You have discharge notice."));
    agent_->setBalloonVisible(false);
    agent_->Play(QStringLiteral("idle1_1"));
}

void frmMain::cmdPostCharge_Click()
{
    lblStatus->setText(ctx_.patient.gPatientStatusCaption);
    if (refusedRight(userRights.isPostCharge, cmdPostCharge))
        return;
    if (txtHospNum->text().isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("Select a patient."), QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    if (shared::RefusedRevokedRegistration(ctx_, txtIDNum->text(), this))
        return;
    if (!ctx_.flow.gReceivableEntryMode && !txtBillingDate->text().isEmpty()) {
        ctx_.messages->warning(this,
                               QStringLiteral("The patient's account has already been closed . ") +
                                   QStringLiteral("If you have charges to make, notify the Billing staff") +
                                   QStringLiteral(" immediateley for further instructions."),
                               QStringLiteral("Message"));
        return;
    }
    ctx_.flow.gUseMainWindowPatient = true;
    if (txtPatInOut->text() == QStringLiteral("I")) {
        ctx_.patient.gPatientType = QStringLiteral("I");
        // The admission's room class: "A" without an admission row, empty for a room without a class.
        const db::Recordset rs = shared::UserConnection(ctx_).firstRows(
            QStringLiteral("Select B.RoomClassID from Patient_data..tbPatient A left outer join build_file..tbcoroom "
                           "B on A.Roomid = B.roomid where A.Idnum = ?"),
            1, {txtIDNum->text()});
        ctx_.patient.gRoomClassID = rs.isEmpty() ? QStringLiteral("A") : rs.value(0).toString();
    } else {
        ctx_.patient.gPatientType = QStringLiteral("O");
        ctx_.patient.gRoomClassID = QStringLiteral("A");
    }
    ctx_.patient.gPostingHospNum = txtHospNum->text();
    ctx_.patient.gPostingIdNum = txtIDNum->text();
    if (ctx_.unit.gIsAllowPostChargePersonalAccount && ctx_.patient.gPatientType == QStringLiteral("O") &&
        shared::IsPersonalAccount(ctx_, ctx_.patient.gPostingIdNum)) {
        ctx_.messages->information(
            this, QStringLiteral("This patient is under personal account. Please update account if necessary."),
            QStringLiteral("Information"));
        return;
    }
    charges::frmCharge& charge = charges::frmCharge::instance(ctx_);
    charge.main = controls_;
    charge.ApplyUserRights = [this](const QString& code) { ApplyUserRights(ctx_, *this, code); };
    charge.receivableModeButtons = {cmdPatientList, cmdRegister, cmdPharmacy, cmdCSRRequest, cmdResultEntry};
    charge.PostChargeFromMainWindow(txtPatName->text());
}

void frmMain::setPatientList(patients::frmHemoPatients* list)
{
    patientList_ = list;
    if (list)
        list->openReceivableEntry = [this] { OpenReceivableEntry(); };
}

void frmMain::OpenReceivableEntry()
{
    for (QToolButton* b : {cmdPatientList, cmdRegister, cmdPharmacy, cmdCSRRequest, cmdResultEntry})
        if (b)
            b->setEnabled(true);
    charges::frmPostReceivable window(ctx_, this);
    window.main = controls_;
    window.ApplyUserRights = [this](const QString& code) { ApplyUserRights(ctx_, *this, code); };
    window.Open();
}

void frmMain::mnuDischargeNotice_Click()
{
    tmrNotice->setEnabled(false);
    tmrMerlin->setEnabled(false);
    if (agent_) {
        agent_->Stop();
        agent_->Hide();
    }
    {
        patients::frmDischargeNotice list(ctx_, this);
        list.silenceAnnouncer = [this] {
            if (agent_)
                agent_->Hide();
            tmrMerlin->setEnabled(false);
            tmrNotice->setEnabled(false);
        };
        list.enableNoticeTimer = [this] { tmrNotice->setEnabled(true); };
        if (ui::guarded(ctx_, this, QStringLiteral("list the discharge notices"), [&list] { list.Load(); }))
            ui::runModal(ctx_, list);
        else
            tmrNotice->setEnabled(true);
        if (list.Valid()) {
            patients::frmClearPatient clear(ctx_, this);
            clear.IdNum = list.IdNum();
            if (ui::guarded(ctx_, this, QStringLiteral("load the discharge notice"), [&clear] { clear.Load(); }))
                ui::runModal(ctx_, clear);
        }
    }
    CountDischargeNotices();
}

void frmMain::mnuMachine_Click()
{
    // The window writes the machine table; the menu's right is its only check.
    if (!ReadUserRights(ctx_.db(), ctx_.session.gLoginEmployeeCode).isMaintenance) {
        ctx_.messages->information(this, QStringLiteral("You don't have enough rights to perform this operation."),
                                   QStringLiteral("Information"));
        return;
    }
    flowsheet::frmBuildMachine window(ctx_, this);
    ui::runModal(ctx_, window);
}

registration::frmSearchPatient* frmMain::searchPatient() const
{
    return static_cast<registration::frmSearchPatient*>(searchPatient_.data());
}

void frmMain::ShowSearchPatient()
{
    for (QToolButton* b : {cmdCash, cmdPostCharge, cmdResultEntry, cmdCSRRequest, cmdPharmacy})
        b->setEnabled(false);
    mnuViewResults->setEnabled(false);
    if (searchPatient_) {
        searchPatient_->parentWidget()->showMaximized();
        mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(searchPatient_->parentWidget()));
        return;
    }
    registration::SearchPatientMainItems items;
    items.buttons = {cmdCash, cmdPostCharge, cmdResultEntry, cmdCSRRequest, cmdPharmacy};
    items.mnuViewResults = mnuViewResults;
    items.mnuMLedger = mnuMLedger;
    auto* search = new registration::frmSearchPatient(ctx_, controls_, items);
    search->setAttribute(Qt::WA_DeleteOnClose);
    search->pressPatientListSearch = [this] {
        if (patientList_)
            patientList_->Command2->click();
    };
    QMdiSubWindow* sub = mdiArea->addSubWindow(search, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    searchPatient_ = search;
    // The patient list comes forward again when the search closes.
    connect(search, &QObject::destroyed, this, [this] {
        if (patientList_ && patientList_->parentWidget())
            patientList_->parentWidget()->showMaximized();
    });
    sub->showMaximized();
    search->Load();
}

void frmMain::OpenRequestCancellation()
{
    charges::frmCancelList list(ctx_, this);
    ui::runModal(ctx_, list);
    if (!list.Valid)
        return;
    auto window = std::make_unique<charges::frmCancellation>(ctx_, this);
    window->RequestNum = list.ResultCode;
    window->show();
    cancellation_ = std::move(window);
}

void frmMain::CloseChildForms()
{
    QWidget* keepSub = patientList_ ? patientList_->parentWidget() : nullptr;
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        if (sub != keepSub && sub->widget() != patientList_)
            sub->close();
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || w == agent_.get() || w == patientList_ || !w->isVisible())
            continue;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            continue;
        w->close();
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        unloaded_ = true;
        if (unload_)
            unload_();
    }
    if (agent_)
        agent_->Hide();
    event->accept();
}

} // namespace shell
