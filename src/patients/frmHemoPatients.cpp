#include "patients/frmHemoPatients.h"

#include "components/audit/DepartmentAudit.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "patients/PatientListCells.h"
#include "patients/PatientListLinks.h"
#include "patients/PatientListView.h"
#include "patients/frmDischargeMenu.h"
#include "registration/frmRegistration.h"
#include "shared/PatientLookups.h"
#include "shared/ProcedureBuilders.h"
#include "shared/StartupReadings.h"
#include "shared/TextHelpers.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace patients {

namespace {

struct ListColumn {
    const char* caption;
    int widthTwips;
    const char* field;
};

// Row text, then sub-items 1 to 8.
constexpr ListColumn kColumns[] = {
    {"Hospital #", 1500, "Hospital #"},
    {"Admission #", 1500, "Admission #"},
    {"Patient Name", 3800, "Patient Name"},
    {"Admission Date", 2200, "admission date"},
    {"Discharge Date", 2000, "Discharged Date"},
    {"Billing Date", 2000, "Billing Date"},
    {"Patient Type", 1500, "Patient Type"},
    {"", 0, "Status"},
    {"", 0, "pwdid"},
};
constexpr int kColumnCount = int(std::size(kColumns));

const QString kLoadAction = QStringLiteral("load the patient list");

void setText(QLineEdit* box, const QString& text)
{
    if (box)
        box->setText(text);
}

QLabel* makeLabel(const QString& text, QWidget* parent, bool filterLabel)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Verdana"));
    if (filterLabel) {
        f.setBold(true);
        shared::SetTextColour(l, QColor(0x00, 0x00, 0x40));
    }
    l->setFont(f);
    return l;
}

} // namespace

bool refreshDue(int lastSearchMinute, const QDateTime& lastSearchAt, const QDateTime& now)
{
    // An hour or more since the last search: the clock face cannot show it.
    if (lastSearchAt.isValid() && lastSearchAt.secsTo(now) >= 3600)
        return true;
    const int elapsed = ((now.time().minute() - lastSearchMinute) % 60 + 60) % 60;
    return elapsed >= 5;
}

frmHemoPatients::frmHemoPatients(core::AppContext& ctx, const shared::MainWindowControls& main, QWidget* parent)
    : QWidget(parent), ctx_(ctx), main_(main)
{
    setObjectName(QStringLiteral("frmHemoPatients"));
    setWindowTitle(QStringLiteral("Patient List"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    // Left panel: filters, buttons, record counter, then the action links. It
    // scrolls when the window is too short to show it whole, so that its
    // buttons stay reachable.
    leftPanel = new QScrollArea(this);
    leftPanel->setObjectName(QStringLiteral("leftPanel"));
    leftPanel->setFixedWidth(3360 / 15);
    leftPanel->setFrameShape(QFrame::NoFrame);
    leftPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftPanel->setWidgetResizable(true);
    leftPanel->viewport()->setAutoFillBackground(false);
    auto* left = new QWidget(leftPanel);
    left->setAutoFillBackground(false);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(16, 24, 8, 8);

    auto* Label6 = new QLabel(QStringLiteral("Search Filter"), left);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    Label6->setFont(titleFont);
    shared::SetTextColour(Label6, QColor(0x00, 0x00, 0x80));
    leftLayout->addWidget(Label6);
    leftLayout->addSpacing(24);

    const QString captions[3] = {QStringLiteral("Enter Lastname "), QStringLiteral("Enter Hospital Number :"),
                                 QStringLiteral("Enter Admission Number :")};
    for (int i = 0; i < 3; ++i) {
        leftLayout->addWidget(makeLabel(captions[i], left, true));
        txtSearch[i] = new QLineEdit(left);
        txtSearch[i]->setObjectName(QStringLiteral("txtSearch%1").arg(i));
        txtSearch[i]->setFont(QFont(QStringLiteral("Verdana")));
        txtSearch[i]->installEventFilter(this);
        leftLayout->addWidget(txtSearch[i]);
        leftLayout->addSpacing(8);
    }
    leftLayout->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    vkcmdSearch = new QPushButton(QStringLiteral("&Search"), left);
    vkCmdClear = new QPushButton(QStringLiteral("&Clear"), left);
    vkcmdSearch->setMinimumHeight(495 / 15);
    vkCmdClear->setMinimumHeight(495 / 15);
    // Enter on a button that has the focus presses that button.
    vkcmdSearch->setAutoDefault(true);
    vkCmdClear->setAutoDefault(true);
    buttons->addWidget(vkcmdSearch);
    buttons->addWidget(vkCmdClear);
    leftLayout->addLayout(buttons);
    leftLayout->addSpacing(16);

    auto* counter = new QHBoxLayout;
    counter->addWidget(makeLabel(QStringLiteral("Record No."), left, false));
    LblRecNo = makeLabel(QString(), left, false);
    LblRecNo->setAlignment(Qt::AlignCenter);
    LblRecNo->setMinimumWidth(600 / 15);
    counter->addWidget(LblRecNo);
    lblRecordTotal = makeLabel(QString(), left, false);
    counter->addWidget(lblRecordTotal, 1);
    leftLayout->addLayout(counter);
    leftLayout->addSpacing(16);

    linksLayout = new QVBoxLayout;
    leftLayout->addLayout(linksLayout);
    leftLayout->addStretch(1);
    leftPanel->setWidget(left);

    ListView1 = new PatientListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 350 / 15, 650 / 15);
    layout->setSpacing(0);
    layout->addWidget(leftPanel);
    layout->addWidget(ListView1, 1);

    // Hidden buttons other windows press; Command2 is the default button.
    Command2 = new QPushButton(QStringLiteral("&Search"), this);
    Command2->setDefault(true);
    Command2->hide();
    cmdClear = new QPushButton(QStringLiteral("&Clear"), this);
    cmdClear->hide();

    // Busy panel, floating over the list.
    fraLoad = new QFrame(this);
    fraLoad->setAccessibleName(QStringLiteral("Loading"));
    fraLoad->setFrameShape(QFrame::NoFrame);
    fraLoad->setAutoFillBackground(true);
    fraLoad->setCursor(Qt::WaitCursor);
    fraLoad->setGeometry(6120 / 15, 1200 / 15, 4455 / 15, 2055 / 15);
    auto* loadLayout = new QVBoxLayout(fraLoad);
    auto* loading = new QLabel(QStringLiteral("Loading."), fraLoad);
    QFont big(QStringLiteral("Arial"), 18);
    big.setBold(true);
    loading->setFont(big);
    loading->setAlignment(Qt::AlignCenter);
    auto* wait = new QLabel(QStringLiteral("Please wait ..."), fraLoad);
    QFont small(QStringLiteral("Arial"), 12);
    small.setBold(true);
    wait->setFont(small);
    wait->setAlignment(Qt::AlignCenter);
    loadLayout->addWidget(loading);
    loadLayout->addWidget(wait);
    fraLoad->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(60000);

    Label6->setObjectName(QStringLiteral("Label6"));
    vkcmdSearch->setObjectName(QStringLiteral("vkcmdSearch"));
    vkCmdClear->setObjectName(QStringLiteral("vkCmdClear"));
    LblRecNo->setObjectName(QStringLiteral("LblRecNo"));
    lblRecordTotal->setObjectName(QStringLiteral("lblRecordTotal"));
    Command2->setObjectName(QStringLiteral("Command2"));
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    fraLoad->setObjectName(QStringLiteral("fraLoad"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setTabOrder(txtSearch[0], txtSearch[1]);
    setTabOrder(txtSearch[1], txtSearch[2]);
    setTabOrder(txtSearch[2], vkcmdSearch);
    setTabOrder(vkcmdSearch, vkCmdClear);
    setTabOrder(vkCmdClear, ListView1);

    connect(vkcmdSearch, &QPushButton::clicked, this, &frmHemoPatients::searchClicked);
    connect(Command2, &QPushButton::clicked, this, &frmHemoPatients::searchClicked);
    connect(vkCmdClear, &QPushButton::clicked, this, &frmHemoPatients::clearClicked);
    connect(cmdClear, &QPushButton::clicked, this, &frmHemoPatients::clearClicked);
    connect(ListView1, &PatientListView::rowClicked, this, &frmHemoPatients::rowClick);
    connect(ListView1, &PatientListView::rowRightClicked, this, &frmHemoPatients::rowRightClick);
    connect(Timer1, &QTimer::timeout, this, &frmHemoPatients::Timer1_Timer);
    buildLinks();

    // Load, then the action links by the settings and the rights.
    ui::guarded(ctx_, this, kLoadAction, [this] {
        shared::LoadHemoSettings(ctx_);
        LoadPatientList();
    });
    lblEdit->setVisible(ctx_.unit.gAllowRegisterPatient);
    lblDischarge->setVisible(ctx_.surcharge.gAllowToDischargePatients);
    ui::guarded(ctx_, this, QStringLiteral("read the user's rights"),
                [this] { ApplyPatientListRights(shared::SignedInEmployeeCode(ctx_)); });
    LastSearchMinute = 0;
    Timer1->start();
}

frmHemoPatients::~frmHemoPatients() = default;

void frmHemoPatients::ShowLoadingPanel()
{
    fraLoad->show();
    fraLoad->raise();
    setCursor(Qt::WaitCursor);
    // Let the panel paint; clicks and keys wait until the list is filled. The first load,
    // before the list is shown, has no panel to paint.
    if (fraLoad->isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmHemoPatients::HideLoadingPanel()
{
    fraLoad->hide();
    unsetCursor();
}

void frmHemoPatients::LoadPatientList()
{
    if (loading_) // a timer tick while the panel paints
        return;
    loading_ = true;
    // Keep the selection on the same registration when it is still listed
    // (also when the load fails and the old rows stay).
    const int selected = ListView1->selectedRow();
    const QString selHosp = ListView1->itemText(selected, 0);
    const QString selId = ListView1->itemText(selected, 1);
    const auto done = qScopeGuard([&] {
        if (selected >= 0) {
            for (int i = 0, n = ListView1->rowCountTotal(); i < n; ++i) {
                if (ListView1->itemText(i, 0) == selHosp && ListView1->itemText(i, 1) == selId) {
                    ListView1->selectRow(i);
                    break;
                }
            }
        }
        loading_ = false;
        HideLoadingPanel();
    });
    ShowLoadingPanel();

    // The columns are made once; each load's reset gives them their widths again.
    if (ListView1->columnCountTotal() != kColumnCount) {
        ListView1->clearColumns();
        for (const auto& c : kColumns)
            ListView1->addColumn(QString::fromLatin1(c.caption), c.widthTwips);
    }

    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_LoadPatientList"),
                                {txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text()});
    int fields[kColumnCount];
    for (int c = 0; c < kColumnCount; ++c) {
        fields[c] = rs.fieldIndex(QString::fromLatin1(kColumns[c].field));
        if (fields[c] < 0)
            throw db::Error(kLoadAction, QStringLiteral("HEMODIALYSIS..spHemo_LoadPatientList"),
                            QStringLiteral("the result has no column \"%1\"").arg(kColumns[c].field));
    }

    QList<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (const QVariantList& r : rs.rows()) {
        QStringList cells;
        cells.reserve(kColumnCount);
        for (int c = 0; c < kColumnCount; ++c)
            cells.append(listCellText(r.value(fields[c])));
        rows.append(std::move(cells));
    }
    ListView1->setRows(std::move(rows));
    lblRecordTotal->setText(QStringLiteral("Out of   ") + QString::number(rs.recordCount()));
}

void frmHemoPatients::Search()
{
    LoadPatientList();
    const QDateTime now = clock();
    LastSearchMinute = now.time().minute();
    lastSearchAt_ = now;
}

void frmHemoPatients::searchClicked()
{
    if (!ui::guarded(ctx_, this, kLoadAction, [this] { Search(); })) {
        // Stamp a failed search too, so that a failing database is tried again
        // after five minutes rather than at every tick.
        const QDateTime now = clock();
        LastSearchMinute = now.time().minute();
        lastSearchAt_ = now;
    }
}

void frmHemoPatients::clearClicked()
{
    for (auto* box : txtSearch)
        box->clear();
}

void frmHemoPatients::Timer1_Timer()
{
    // Not while a load paints its panel or while this tick's own error is shown.
    if (loading_ || ticking_)
        return;
    ticking_ = true;
    const auto done = qScopeGuard([this] { ticking_ = false; });
    if (refreshDue(LastSearchMinute, lastSearchAt_, clock()))
        searchClicked();
}

void frmHemoPatients::selectPatient(int row)
{
    const QString hospNum = ListView1->itemText(row, 0);
    const QString idNum = ListView1->itemText(row, 1);
    ctx_.patient.gSelectedHospNum = hospNum;
    ctx_.patient.gSelectedIdNum = idNum;

    setText(main_.txtHospNum, hospNum);
    setText(main_.txtIDNum, idNum);
    setText(main_.txtPatName, ListView1->itemText(row, 2));
    setText(main_.txtBillingDate, ListView1->itemText(row, 5));
    setText(main_.txtPatInOut, ListView1->itemText(row, 6));
    if (main_.cmdDatasheet)
        main_.cmdDatasheet->setVisible(true);

    ctx_.patient.gListIdNum = idNum;
    if (main_.fraPat)
        main_.fraPat->setVisible(true);
    LblRecNo->setText(QString::number(row + 1));

    // The status is this patient's or none, never the one clicked before.
    const auto showStatus = [this](const QString& status) {
        if (main_.lblStatus)
            main_.lblStatus->setText(status);
        ctx_.patient.gPatientStatusCaption = status;
    };
    showStatus(QString());
    if (!ctx_.unit.gAllowRegisterPatient)
        return;
    const db::Recordset rs =
        ctx_.db().query(QStringLiteral("Select PWDID From PATIENT_DATA..tbMaster A Where HospNum = ?"), {hospNum});
    if (rs.isEmpty())
        return;
    showStatus(rs.isNull(QStringLiteral("PWDID")) || rs.text(QStringLiteral("PWDID")).isEmpty()
                   ? QString()
                   : QStringLiteral("PWD Patient"));
}

void frmHemoPatients::rowClick(int row)
{
    if (row < 0 || ListView1->selectedRow() != row)
        return;
    ui::guarded(ctx_, this, QStringLiteral("select the patient"), [this, row] { selectPatient(row); });
}

void frmHemoPatients::rowRightClick(int row)
{
    if (row < 0 || ListView1->selectedRow() != row)
        return;
    const bool ok = ui::guarded(ctx_, this, QStringLiteral("select the patient"), [this, row] { selectPatient(row); });
    if (ok && !ctx_.patient.gSelectedIdNum.isEmpty() && main_.mnuEntries)
        main_.mnuEntries->popup(QCursor::pos());
}

bool frmHemoPatients::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            (watched == txtSearch[0] || watched == txtSearch[1] || watched == txtSearch[2])) {
            searchClicked(); // one load per Enter
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmHemoPatients::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Command2->isEnabled()) {
        event->accept();
        Command2->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace patients

namespace patients {

namespace {

const QString kUnauthorized = QStringLiteral("Unauthorized user");
const QString kNoPatient = QStringLiteral("No patient found.");

QString stripText(QLineEdit* box)
{
    return box ? box->text() : QString();
}

} // namespace

void frmHemoPatients::buildLinks()
{
    // Made in the panel that shows them, rather than moved into it.
    QWidget* panel = linksLayout->parentWidget();
    lblEdit = new LinkLabel(QStringLiteral("( Edit Registration )"), panel);
    lblReceivableEntry = new LinkLabel(QStringLiteral("(Receivable Entry )"), panel);
    lblRevoke = new LinkLabel(QStringLiteral("( Revoke Patient )"), panel);
    lblDischarge = new LinkLabel(QStringLiteral("( Discharge Patient )"), panel);
    const std::pair<LinkLabel*, const char*> links[] = {{lblEdit, "lblEdit"},
                                                        {lblReceivableEntry, "lblReceivableEntry"},
                                                        {lblRevoke, "lblRevoke"},
                                                        {lblDischarge, "lblDischarge"}};
    for (const auto& [link, name] : links) {
        link->setObjectName(QString::fromLatin1(name));
        linksLayout->addWidget(link);
        linksLayout->addSpacing(6);
    }
    lblDischarge->hide();
    auto on = [this](LinkLabel* link, const char* action, void (frmHemoPatients::*f)()) {
        connect(link, &LinkLabel::activated, this, [this, action, f] {
            ui::guarded(ctx_, this, QString::fromLatin1(action), [this, f] { (this->*f)(); });
        });
    };
    on(lblEdit, "edit the registration", &frmHemoPatients::lblEdit_Click);
    on(lblReceivableEntry, "open the receivable entry", &frmHemoPatients::lblReceivableEntry_Click);
    on(lblRevoke, "revoke the registration", &frmHemoPatients::lblRevoke_Click);
    on(lblDischarge, "discharge the patient", &frmHemoPatients::lblDischarge_Click);
}

void frmHemoPatients::LoadPatientListRights(const QString& employeeCode)
{
    EditRight = false;
    RevokeRight = false;
    ReceivableRight = false;
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select * from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), {employeeCode});
    auto right = [&rs](const char* column) {
        const QString c = QString::fromLatin1(column);
        return !rs.isEmpty() && !rs.isNull(c) && db::toBool(rs.value(c));
    };
    // Without a rights row every link right is refused.
    RevokeRight = right("isRevokeRegister");
    lblRevoke->setVisible(RevokeRight);
    EditRight = right("isEditRegister");
    ReceivableRight = right("isReceivableEntry");
}

void frmHemoPatients::ApplyPatientListRights(const QString& employeeCode)
{
    LoadPatientListRights(employeeCode);
    if (ctx_.unit.gAllowRegisterPatient)
        lblEdit->setVisible(EditRight);
    lblReceivableEntry->setVisible(ReceivableRight);
}

bool frmHemoPatients::IsHemoRegistered(const QString& idNum)
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select isHemoRegister from HemoDialysis..tbHemoMaster where idnum = ?"), {idNum});
    return !rs.isEmpty() && rs.text(QStringLiteral("isHemoRegister")) == u"Y";
}

bool frmHemoPatients::GetHemoChargesTotal(const QString& hospNum, const QString& idNum)
{
    return shared::HasHemoCharges(ctx_, hospNum, idNum);
}

void frmHemoPatients::searchAgain()
{
    searchClicked();
}

void frmHemoPatients::lblEdit_Click()
{
    LoadPatientListRights(shared::SignedInEmployeeCode(ctx_));
    ctx_.patient.gPatientType = stripText(main_.txtPatInOut);
    ctx_.patient.gSelectedHospNum = stripText(main_.txtHospNum);
    ctx_.patient.gSelectedIdNum = stripText(main_.txtIDNum);
    if (ctx_.patient.gSelectedHospNum.isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Please Select a Patient to Edit Registration!"));
        return;
    }
    if (!EditRight) {
        ctx_.messages->show(this, kUnauthorized, QStringLiteral("Information"), ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    ctx_.flow.gEditFromPatientList = true;
    if (ListView1->selectedRow() < 0) {
        ctx_.messages->show(this, kNoPatient, QString(), ui::Icon::None, ui::Buttons::Ok);
        searchAgain();
        return;
    }
    ctx_.flow.gUpdateRegistration = true;
    ctx_.flow.gRegisterSelectedPatient = true;
    const QString idNum = ctx_.patient.gSelectedIdNum;
    // A registered out-patient visit may be edited whole; an in-patient
    // admission or an unregistered one only in part.
    const bool full = IsHemoRegistered(idNum) && !shared::IsNumericText(idNum);

    registration::frmRegistration window(ctx_, main_, this);
    window.pressPatientListSearch = [this] { Command2->click(); };
    window.Load();
    QWidget* const frames[] = {window.Frame3, window.Frame4, window.Frame5,
                               window.Frame7, window.Frame8, window.Frame9};
    for (QWidget* f : frames)
        f->setEnabled(full);
    for (QLineEdit* b : {window.txtLastName, window.txtFirstName, window.txtMiddleName})
        b->setReadOnly(!full);
    window.setModal(true);
    ui::runModal(ctx_, window);
    searchAgain();
}

void frmHemoPatients::lblRevoke_Click()
{
    LoadPatientListRights(shared::SignedInEmployeeCode(ctx_));
    if (ListView1->selectedRow() < 0) {
        ctx_.messages->show(this, kNoPatient, QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    ctx_.patient.gPatientType = stripText(main_.txtPatInOut);
    ctx_.patient.gSelectedHospNum = stripText(main_.txtHospNum);
    ctx_.patient.gSelectedIdNum = stripText(main_.txtIDNum);
    const QString name = stripText(main_.txtPatName);
    if (ctx_.patient.gSelectedHospNum.isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("Please Select a Patient to Revoke Registration!"));
        return;
    }
    const QString idNum = ctx_.patient.gSelectedIdNum;
    if (GetHemoChargesTotal(ctx_.patient.gSelectedHospNum, idNum)) {
        ctx_.messages->show(this, QStringLiteral("Cant revoke patient with hemo charges.!"),
                            QStringLiteral("information"), ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    if (!ctx_.messages->askYesNo(
            this, QStringLiteral("Are you sure you want to REVOKE this patient ") + name + QStringLiteral(" ?"),
            QString()))
        return;
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    const QString user = ctx_.validated.gValidatedUserId.trimmed();
    // The employee who answers for the revoke must hold the revoke right.
    if (!shared::HasRevokeRight(ctx_, user)) {
        ctx_.messages->information(this, QStringLiteral("You are not allowed to revoke a registration."),
                                   QStringLiteral("information"));
        return;
    }
    int changed = 0;
    {
        auto tx = ctx_.db().transaction();
        changed = ctx_.db().execute(
            QStringLiteral("Update Hemodialysis..tbHemoMaster set OpdStatus = 'R', RevokeUserName = ?, "
                           "RevokeDate = GetDate(), DcrDate = GetDate(), BillingDate = Getdate() where idnum = ? "
                           "and DcrDate is null and COALESCE(OpdStatus, '') <> 'R'"),
            {user, idNum});
        if (changed == 1) {
            components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), ctx_.validated.gValidatedUserId,
                                                   QStringLiteral("Revoke Registration : ") + idNum);
            tx.commit();
        }
    }
    if (changed != 1) {
        ctx_.messages->information(this, QStringLiteral("The registration was not revoked."),
                                   QStringLiteral("Information"));
        return;
    }
    ctx_.messages->information(this, QStringLiteral("Successfully Revoke.."));
    const QString code = ctx_.session.gLoginEmployeeCode;
    shared::clsUserLogs::Update_LogFile(ctx_, code, QStringLiteral("Click Revoke Button;"));
    shared::UserLoginUpdate(ctx_, code);
    LoadPatientList();
}

void frmHemoPatients::lblReceivableEntry_Click()
{
    LoadPatientListRights(shared::SignedInEmployeeCode(ctx_));
    if (!ReceivableRight) {
        ctx_.messages->show(this, kUnauthorized, QStringLiteral("Information"), ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    if (!openReceivableEntry) // the main window sets it when it takes the list
        return;
    openReceivableEntry();
    const QString code = ctx_.session.gLoginEmployeeCode;
    shared::clsUserLogs::Update_LogFile(ctx_, code, QStringLiteral("Click Receivable Button Entry;"));
    shared::UserLoginUpdate(ctx_, code);
}

void frmHemoPatients::lblDischarge_Click()
{
    if (stripText(main_.txtPatInOut) == u"I") {
        ctx_.messages->information(this, QStringLiteral("Unable to discharge in-patient, Admitting Department are "
                                                        "allowed to Discharge this Patient.."));
        return;
    }
    const int row = ListView1->selectedRow();
    if (row < 0) {
        ctx_.messages->show(this, kNoPatient, QString(), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    if (ListView1->itemText(row, 5).isEmpty()) {
        ctx_.messages->information(this,
                                   QStringLiteral("Unable to proceed, Patient not yet clear from Billing Department."));
        return;
    }
    frmDischargeMenu window(ctx_, main_, ListView1->itemText(row, 3), this);
    window.Load();
    ui::runModal(ctx_, window);
}

bool frmHemoPatients::event(QEvent* e)
{
    auto applyRights = [this] {
        ui::guarded(ctx_, this, QStringLiteral("read the user's rights"),
                    [this] { ApplyPatientListRights(shared::SignedInEmployeeCode(ctx_)); });
    };
    if (e->type() == QEvent::WindowActivate && lblEdit)
        applyRights();
    // Inside the main window the list is a sub-window: its activation is the sub-window's.
    if (e->type() == QEvent::ParentChange) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::aboutToActivate, this, applyRights);
    }
    return QWidget::event(e);
}

} // namespace patients
