#include "registration/frmRegistration.h"

#include "components/audit/DepartmentAudit.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeLists.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "registration/AdmissionFinders.h"
#include "registration/RegistrationNumbers.h"
#include "registration/frmSearchPatient.h"
#include "shared/DateHelpers.h"
#include "shared/PatientLookups.h"
#include "shared/StartupReadings.h"
#include "shared/TextHelpers.h"
#include "shared/clsUserLogs.h"
#include "shared/frmUserValidation.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QSize>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace registration {

namespace {

const QStringList kCivilStatuses = {QStringLiteral("Child"), QStringLiteral("Single"),    QStringLiteral("Married"),
                                    QStringLiteral("Widow"), QStringLiteral("Separated"), QStringLiteral("Divorced")};

// The text of a masked date box as it shows ("  /  /    " when empty).
QString masked(const QLineEdit* box)
{
    return box->displayText();
}

QLineEdit* dateBox(QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setInputMask(QStringLiteral("99/99/9999; "));
    b->setText(QString());
    return b;
}

void setDateBox(QLineEdit* box, const QVariant& v)
{
    const QDate d = db::toDate(v);
    box->setText(d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString());
}

// A date the masked box holds, Null when it holds none.
QVariant boxDate(const QLineEdit* box)
{
    const QDate d = shared::parseDateText(masked(box));
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QString plain(const QPlainTextEdit* e)
{
    return e->toPlainText();
}

} // namespace

QDateTime composeAdmissionDateTime(const QDate& date, const QString& time)
{
    const QString t = time.trimmed();
    if (t.isEmpty())
        return QDateTime(date, QTime(0, 0));
    static const char* const forms[] = {"hh:mm:ss AP", "h:mm:ss AP", "hh:mm AP", "h:mm AP",
                                        "HH:mm:ss",    "H:mm:ss",    "HH:mm",    "H:mm"};
    for (const char* f : forms) {
        const QTime parsed = QTime::fromString(t.toUpper(), QString::fromLatin1(f));
        if (parsed.isValid())
            return QDateTime(date, parsed);
    }
    return {};
}

frmRegistration::frmRegistration(core::AppContext& ctx, const shared::MainWindowControls& main, QWidget* parent)
    : QDialog(parent), ctx_(ctx), main_(main)
{
    setObjectName(QStringLiteral("frmRegistration"));
    setWindowTitle(QStringLiteral("Hemodialysis Registration"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildWindow();
    connectCommands();
}

frmRegistration::~frmRegistration() = default;

void frmRegistration::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto labelled = [](QGridLayout* g, int row, int col, const QString& caption, QWidget* w) {
        g->addWidget(new QLabel(caption), row, col);
        g->addWidget(w, row, col + 1);
    };
    auto box = [this](const char* name, int maxLength = 0) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        if (maxLength)
            b->setMaxLength(maxLength);
        return b;
    };
    auto dots = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QStringLiteral("..."));
        return b;
    };

    auto* Frame1 = new QGroupBox(QStringLiteral("Patient Name"), this);
    auto* g1 = new QGridLayout(Frame1);
    txtLastName = box("txtLastName");
    txtFirstName = box("txtFirstName");
    txtMiddleName = box("txtMiddleName");
    labelled(g1, 0, 0, QStringLiteral("Last Name"), txtLastName);
    labelled(g1, 1, 0, QStringLiteral("First Name"), txtFirstName);
    labelled(g1, 2, 0, QStringLiteral("Middle Name"), txtMiddleName);
    top->addWidget(Frame1, 3);

    auto* genderColumn = new QVBoxLayout;
    Frame7 = new QGroupBox(QStringLiteral("Gender"), this);
    auto* g7 = new QHBoxLayout(Frame7);
    optMale = new QRadioButton(QStringLiteral("Male"), Frame7);
    optFemale = new QRadioButton(QStringLiteral("Female"), Frame7);
    optMale->setObjectName(QStringLiteral("optMale"));
    optFemale->setObjectName(QStringLiteral("optFemale"));
    g7->addWidget(optMale);
    g7->addWidget(optFemale);
    genderColumn->addWidget(Frame7);
    Frame8 = new QGroupBox(this);
    auto* g8 = new QGridLayout(Frame8);
    txtBirthDate = dateBox(Frame8);
    txtBirthDate->setObjectName(QStringLiteral("txtBirthDate"));
    txtAge = box("txtAge");
    labelled(g8, 0, 0, QStringLiteral("Birth Date"), txtBirthDate);
    labelled(g8, 1, 0, QStringLiteral("Age"), txtAge);
    genderColumn->addWidget(Frame8);
    top->addLayout(genderColumn, 2);

    auto* Frame2 = new QGroupBox(QStringLiteral("Hospital Information"), this);
    auto* g2 = new QGridLayout(Frame2);
    txtHospNum = box("txtHospNum");
    txtIDNum = box("txtIDNum");
    txtHemoNum = box("txtHemoNum");
    dtAdmDate = new QDateEdit(Frame2);
    dtAdmDate->setObjectName(QStringLiteral("dtAdmDate"));
    dtAdmDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtAdmDate->setCalendarPopup(true);
    txtTimeManual = box("txtTimeManual");
    txtTime = box("txtTime");
    txtTime->setReadOnly(true);
    txtTime->setVisible(false);
    labelled(g2, 0, 0, QStringLiteral("Hospital #"), txtHospNum);
    labelled(g2, 1, 0, QStringLiteral("Admission #"), txtIDNum);
    labelled(g2, 2, 0, QStringLiteral("Hemodialysis #"), txtHemoNum);
    labelled(g2, 0, 2, QStringLiteral("Date"), dtAdmDate);
    labelled(g2, 1, 2, QStringLiteral("Time"), txtTimeManual);
    g2->addWidget(txtTime, 2, 3);
    top->addWidget(Frame2, 3);
    for (QLineEdit* b : {txtLastName, txtFirstName, txtMiddleName, txtAge, txtHospNum, txtIDNum, txtHemoNum})
        b->setReadOnly(true);
    Frame7->setEnabled(false);
    Frame8->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    middle->addWidget(SSTab1, 1);

    auto* personal = new QWidget;
    auto* pg = new QGridLayout(personal);
    Frame3 = new QGroupBox(QStringLiteral("Personal Information"), personal);
    auto* g3 = new QGridLayout(Frame3);
    cboCivilStatus = new QComboBox(Frame3);
    cboCivilStatus->setObjectName(QStringLiteral("cboCivilStatus"));
    cboCivilStatus->addItems(kCivilStatuses);
    cboCivilStatus->setCurrentIndex(-1);
    txtTelNum = box("txtTelNum", 12);
    txtMobile = box("txtMobile", 11);
    txtEmail = box("txtEmail");
    txtNationalityID = box("txtNationalityID");
    cmdSearchNationality = dots("cmdSearchNationality");
    txtNationality = box("txtNationality");
    txtOccupation = box("txtOccupation", 30);
    txtBarangay = box("txtBarangay", 100);
    txtReligionID = box("txtReligionID");
    cmdSearchReligion = dots("cmdSearchReligion");
    txtReligion = box("txtReligion");
    txtHouseStreet = box("txtHouseStreet", 100);
    txtBirthPlace = box("txtBirthPlace", 100);
    txtZipCode = box("txtZipCode", 6);
    cmdSearchZip = dots("cmdSearchZip");
    txtZipCodeName4 = box("txtZipCodeName4", 30);
    auto codeRow = [](QLineEdit* code, QToolButton* b, QLineEdit* name) {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(code, 1);
        h->addWidget(b);
        h->addWidget(name, 3);
        return w;
    };
    labelled(g3, 0, 0, QStringLiteral("Birth Place"), txtBirthPlace);
    labelled(g3, 1, 0, QStringLiteral("House/St.#"), txtHouseStreet);
    labelled(g3, 2, 0, QStringLiteral("Barangay"), txtBarangay);
    labelled(g3, 3, 0, QStringLiteral("Town/Prov."), codeRow(txtZipCode, cmdSearchZip, txtZipCodeName4));
    labelled(g3, 4, 0, QStringLiteral("Civil Status"), cboCivilStatus);
    labelled(g3, 5, 0, QStringLiteral("Occupation"), txtOccupation);
    labelled(g3, 6, 0, QStringLiteral("Nationality"), codeRow(txtNationalityID, cmdSearchNationality, txtNationality));
    labelled(g3, 7, 0, QStringLiteral("E-mail "), txtEmail);
    labelled(g3, 8, 0, QStringLiteral("Mobile #"), txtMobile);
    labelled(g3, 9, 0, QStringLiteral("Tel.#"), txtTelNum);
    labelled(g3, 10, 0, QStringLiteral("Religion"), codeRow(txtReligionID, cmdSearchReligion, txtReligion));
    for (QLineEdit* name : {txtNationality, txtReligion, txtZipCodeName4}) {
        name->setReadOnly(true);
        name->setEnabled(false);
    }
    pg->addWidget(Frame3, 0, 0, 4, 1);

    Frame9 = new QGroupBox(QStringLiteral("Attending Doctor"), personal);
    auto* g9 = new QHBoxLayout(Frame9);
    txtDoctorID = box("txtDoctorID", 6);
    cmdDoctor = dots("cmdDoctor");
    txtDoctorName = box("txtDoctorName", 30);
    txtDoctorName->setReadOnly(true);
    txtDoctorName->setEnabled(false);
    g9->addWidget(codeRow(txtDoctorID, cmdDoctor, txtDoctorName));
    pg->addWidget(Frame9, 0, 1);

    Frame4 = new QGroupBox(QStringLiteral("Hospital Plan"), personal);
    auto* g4 = new QGridLayout(Frame4);
    optHospPlan[0] = new QRadioButton(QStringLiteral("Personal"), Frame4);
    optHospPlan[1] = new QRadioButton(QStringLiteral("Company / HMO"), Frame4);
    optHospPlan[0]->setObjectName(QStringLiteral("optHospPlan0"));
    optHospPlan[1]->setObjectName(QStringLiteral("optHospPlan1"));
    txtAccountID = box("txtAccountID");
    cmdSearchAccount = dots("cmdSearchAccount");
    cmdSearchAccount->setEnabled(false);
    txtAccount = box("txtAccount");
    txtAccount->setReadOnly(true);
    txtAccount->setEnabled(false);
    g4->addWidget(optHospPlan[0], 0, 0);
    g4->addWidget(optHospPlan[1], 0, 1);
    labelled(g4, 1, 0, QStringLiteral("Account #"), codeRow(txtAccountID, cmdSearchAccount, txtAccount));
    pg->addWidget(Frame4, 1, 1);

    Frame5 = new QGroupBox(QStringLiteral("Chief Complaints"), personal);
    auto* g5 = new QVBoxLayout(Frame5);
    txtChiefComplain = box("txtChiefComplain");
    g5->addWidget(txtChiefComplain);
    pg->addWidget(Frame5, 2, 1);

    auto* detailRow = new QHBoxLayout;
    Frame14 = new QGroupBox(QStringLiteral("PWD Details"), personal);
    auto* g14 = new QGridLayout(Frame14);
    txtPWDID = box("txtPWDID");
    // Room for a whole card number such as "PWD-0349-2024-001234".
    txtPWDID->setMinimumWidth(txtPWDID->fontMetrics().horizontalAdvance(QStringLiteral("PWD-0000-0000-000000")) + 12);
    txtPWDIDExpiration = dateBox(Frame14);
    txtPWDIDExpiration->setObjectName(QStringLiteral("txtPWDIDExpiration"));
    labelled(g14, 0, 0, QStringLiteral("Card ID Number: "), txtPWDID);
    labelled(g14, 1, 0, QStringLiteral("Expiration Date: "), txtPWDIDExpiration);
    detailRow->addWidget(Frame14);
    Frame15 = new QGroupBox(QStringLiteral("MEDICARE Details"), personal);
    auto* g15 = new QGridLayout(Frame15);
    chkClaimant = new QCheckBox(QStringLiteral("Claimant"), Frame15);
    chkClaimant->setObjectName(QStringLiteral("chkClaimant"));
    txtPHICID = box("txtPHICID");
    txtMedTypeID = box("txtMedTypeID");
    cmdMedType = dots("cmdMedType");
    txtMedType = box("txtMedType");
    g15->addWidget(chkClaimant, 0, 0, 1, 2);
    labelled(g15, 1, 0, QStringLiteral("PHIC ID Number: "), txtPHICID);
    labelled(g15, 2, 0, QStringLiteral("Medicare Type"), codeRow(txtMedTypeID, cmdMedType, txtMedType));
    for (QWidget* w : std::initializer_list<QWidget*>{txtPHICID, txtMedTypeID, txtMedType, cmdMedType})
        w->setEnabled(false);
    detailRow->addWidget(Frame15);
    pg->addLayout(detailRow, 3, 1);

    frameMed = new QFrame(personal);
    frameMed->setObjectName(QStringLiteral("frameMed"));
    frameMed->setFrameShape(QFrame::Box);
    frameMed->setAutoFillBackground(true);
    auto* gm = new QVBoxLayout(frameMed);
    auto* titleRow = new QHBoxLayout;
    auto* medTitle = new QLabel(QStringLiteral("    Medicare Type"), frameMed);
    medTitle->setStyleSheet(QStringLiteral("background: navy; color: white;"));
    imgLegend1 = new QToolButton(frameMed);
    imgLegend1->setText(QStringLiteral("X"));
    imgLegend1->setToolTip(QStringLiteral("Exit"));
    titleRow->addWidget(medTitle, 1);
    titleRow->addWidget(imgLegend1);
    gm->addLayout(titleRow);
    auto* searchFrame = new QGroupBox(QStringLiteral("Search"), frameMed);
    auto* gs = new QHBoxLayout(searchFrame);
    txtSearch = new QLineEdit(searchFrame);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    gs->addWidget(txtSearch);
    gm->addWidget(searchFrame);
    grdTable = new QTableWidget(frameMed);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->verticalHeader()->setVisible(false);
    gm->addWidget(grdTable, 1);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), frameMed);
    gm->addWidget(cmdSelect);
    frameMed->setVisible(false);
    pg->addWidget(frameMed, 0, 1, 4, 1);
    SSTab1->addTab(personal, QStringLiteral("Personal Information"));
    Frame3->setEnabled(false);
    Frame4->setEnabled(false);
    Frame5->setEnabled(false);

    auto* exam = new QWidget;
    auto* eg = new QGridLayout(exam);
    auto note = [exam](const QString& caption, const char* name) {
        auto* f = new QGroupBox(caption, exam);
        auto* l = new QVBoxLayout(f);
        auto* e = new QPlainTextEdit(f);
        e->setObjectName(QString::fromLatin1(name));
        l->addWidget(e);
        return std::pair{f, e};
    };
    auto [fh, h] = note(QStringLiteral("History"), "txtHistory");
    auto [fp, p] = note(QStringLiteral("Physical Examination"), "txtPE");
    auto [fd, d] = note(QStringLiteral("Diagnosis"), "txtDiagnosis");
    auto [fm, m] = note(QStringLiteral("Medication"), "txtMedication");
    txtHistory = h;
    txtPE = p;
    txtDiagnosis = d;
    txtMedication = m;
    eg->addWidget(fh, 0, 0);
    eg->addWidget(fp, 0, 1);
    eg->addWidget(fd, 1, 0);
    eg->addWidget(fm, 1, 1);
    SSTab1->addTab(exam, QStringLiteral("Physical Examination"));

    auto* buttons = new QVBoxLayout;
    vkRevoke = new QPushButton(QStringLiteral("&Revoke"), this);
    vkCmdSave = new QPushButton(QStringLiteral("&Save"), this);
    vkCmdClose = new QPushButton(QStringLiteral("&Close"), this);
    vkRevoke->setObjectName(QStringLiteral("vkRevoke"));
    vkCmdSave->setObjectName(QStringLiteral("vkCmdSave"));
    vkCmdClose->setObjectName(QStringLiteral("vkCmdClose"));
    for (QPushButton* b : {vkRevoke, vkCmdSave, vkCmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(40);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    middle->addLayout(buttons);

    // Below the visible area: kept as hidden controls.
    auto* below = new QWidget(this);
    below->setVisible(false);
    auto* bl = new QHBoxLayout(below);
    cmdSave = new QPushButton(QStringLiteral("&Save"), below);
    cmdClose = new QPushButton(QStringLiteral("&Cancel"), below);
    cmdClear = new QPushButton(QStringLiteral("Clear Entries"), below);
    cmdEdit = new QPushButton(QStringLiteral("E&dit"), below);
    cmdMaster = new QPushButton(QStringLiteral("&New"), below);
    txtHemoRegister = new QLineEdit(below);
    lblStatus = new QLabel(below);
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdSave, cmdClose, cmdClear, cmdEdit, cmdMaster, txtHemoRegister, lblStatus})
        bl->addWidget(w);
    Frame18 = new QFrame(below);
    auto* hl = new QHBoxLayout(Frame18);
    for (auto& t : txtText) {
        t = new QLineEdit(Frame18);
        hl->addWidget(t);
    }
    cmbCV = new QComboBox(Frame18);
    cmbCV->addItems(kCivilStatuses);
    cmbCV->setCurrentIndex(-1);
    txtExpiration = dateBox(Frame18);
    hl->addWidget(cmbCV);
    hl->addWidget(txtExpiration);
    bl->addWidget(Frame18);
    outer->addWidget(below);

    // The keyboard order of the personal entries.
    setTabOrder(txtBirthPlace, txtHouseStreet);
    setTabOrder(txtHouseStreet, txtBarangay);
    setTabOrder(txtBarangay, txtZipCode);
    setTabOrder(txtZipCode, cboCivilStatus);
    setTabOrder(cboCivilStatus, txtOccupation);
    setTabOrder(txtOccupation, txtNationalityID);
    setTabOrder(txtNationalityID, txtEmail);
    setTabOrder(txtEmail, txtMobile);
    setTabOrder(txtMobile, txtTelNum);
    setTabOrder(txtTelNum, txtReligionID);
    setTabOrder(txtReligionID, txtDoctorID);
    setTabOrder(txtDoctorID, txtChiefComplain);
    ui::fitToScreen(*this, QSize(1055, 585)); // 15825 x 8775 twips
}

void frmRegistration::connectCommands()
{
    using components::KeyPressFilter;
    for (QLineEdit* b : {txtLastName, txtFirstName, txtMiddleName, txtChiefComplain})
        KeyPressFilter::install(b, [](int k) {
            shared::FilterNameKey(k);
            return k;
        });
    for (QLineEdit* b : {txtBirthPlace, txtHouseStreet, txtBarangay, txtOccupation})
        KeyPressFilter::install(b, [](int k) { return components::KeyFilter().AllUppers(k); });
    KeyPressFilter::install(cboCivilStatus, [](int k) { return components::KeyFilter().AllUppers(k); });

    auto enterTo = [this](QLineEdit* from, QWidget* to) {
        connect(from, &QLineEdit::returnPressed, this, [this, to] { focusIfEnabled(to); });
    };
    enterTo(txtLastName, txtFirstName);
    enterTo(txtFirstName, txtMiddleName);
    enterTo(txtBirthPlace, txtHouseStreet);
    enterTo(txtHouseStreet, txtBarangay);
    enterTo(txtBarangay, txtZipCode);
    enterTo(txtOccupation, txtNationalityID);
    enterTo(txtEmail, txtMobile);

    auto guardedClick = [this](QAbstractButton* b, const QString& action, std::function<void()> f) {
        connect(b, &QAbstractButton::clicked, this, [this, action, f] { ui::guarded(ctx_, this, action, f); });
    };
    auto guardedEnter = [this](QLineEdit* b, const QString& action, std::function<void()> f) {
        connect(b, &QLineEdit::returnPressed, this, [this, action, f] { ui::guarded(ctx_, this, action, f); });
    };
    const QString look = QStringLiteral("look the code up");
    guardedEnter(txtAccountID, look, [this] { lookupAccount(); });
    guardedClick(cmdSearchAccount, look, [this] { lookupAccount(); });
    guardedEnter(txtDoctorID, look, [this] { lookupDoctor(); });
    guardedClick(cmdDoctor, look, [this] { lookupDoctor(); });
    guardedEnter(txtNationalityID, look, [this] { lookupNationality(); });
    guardedClick(cmdSearchNationality, look, [this] { lookupNationality(); });
    guardedEnter(txtReligionID, look, [this] { lookupReligion(); });
    guardedClick(cmdSearchReligion, look, [this] { lookupReligion(); });
    guardedEnter(txtZipCode, look, [this] { lookupZipCode(); });
    guardedClick(cmdSearchZip, look, [this] { lookupZipCode(); });
    connect(txtMobile, &QLineEdit::returnPressed, this, [this] { checkMobile(); });
    connect(txtBirthDate, &QLineEdit::returnPressed, this, [this] {
        focusIfEnabled(txtBirthPlace);
        if (!checkBirthDate())
            focusIfEnabled(txtBirthDate);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{txtNationalityID, txtReligionID, txtZipCode, txtMobile,
                                                      txtBirthDate, optMale, optFemale, cboCivilStatus})
        w->installEventFilter(this);

    connect(optHospPlan[0], &QRadioButton::clicked, this, [this] { optHospPlan_Click(0); });
    connect(optHospPlan[1], &QRadioButton::clicked, this, [this] { optHospPlan_Click(1); });
    connect(chkClaimant, &QCheckBox::clicked, this, [this] { chkClaimant_Click(); });
    guardedClick(cmdMedType, QStringLiteral("list the medicare types"), [this] {
        PrepareMedicareTypeGrid();
        frameMed->setVisible(true);
        frameMed->raise();
    });
    connect(txtSearch, &QLineEdit::textEdited, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("list the medicare types"),
                    [this] { LoadMedicareType(txtSearch->text()); });
    });
    connect(grdTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        auto cell = [this, row](int col) {
            const QTableWidgetItem* it = grdTable->item(row, col);
            return it ? it->text() : QString();
        };
        txtMedTypeID->setText(cell(0));
        txtMedType->setText(cell(1));
        frameMed->setVisible(false);
    });
    connect(imgLegend1, &QToolButton::clicked, frameMed, &QWidget::hide);

    connect(Timer1, &QTimer::timeout, this,
            [this] { txtTime->setText(ctx_.session.gServerDateTime.toString(QStringLiteral("hh:mm:ss AP"))); });
    Timer1->start();

    guardedClick(vkCmdSave, QStringLiteral("save the registration"), [this] { vkCmdSave_Click(); });
    guardedClick(cmdSave, QStringLiteral("save the registration"), [this] { cmdSave_Click(); });
    guardedClick(vkRevoke, QStringLiteral("revoke the registration"), [this] { vkRevoke_Click(); });
    connect(vkCmdClose, &QPushButton::clicked, this, [this] { vkCmdClose_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    guardedClick(cmdClear, QStringLiteral("clear the entries"), [this] { cmdClear_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    guardedClick(cmdMaster, QStringLiteral("start a new registration"), [this] { cmdMaster_Click(); });
}

bool frmRegistration::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == optMale || watched == optFemale)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->text().isEmpty() && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            focusIfEnabled(txtBirthDate);
        else
            focusIfEnabled(watched == optMale ? optFemale : optMale);
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == cboCivilStatus) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusIfEnabled(txtDoctorID);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && !leaving_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly() || !box->isEnabled())
            return false;
        leaving_ = true;
        ui::guarded(ctx_, this, QStringLiteral("check the entry"), [this, box] {
            if (box == txtNationalityID)
                lookupNationality();
            else if (box == txtReligionID)
                lookupReligion();
            else if (box == txtZipCode)
                lookupZipCode();
            else if (box == txtMobile)
                checkMobile();
            else if (box == txtBirthDate && !checkBirthDate())
                QTimer::singleShot(0, this, [this] { focusIfEnabled(txtBirthDate); });
        });
        leaving_ = false;
    }
    return QDialog::eventFilter(watched, event);
}

void frmRegistration::focusIfEnabled(QWidget* w)
{
    if (w && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

void frmRegistration::openForEntry(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        for (QWidget* child = w; child && child != this; child = child->parentWidget()) {
            QWidget* parent = child->parentWidget();
            if (!parent || parent == this || parent->isEnabled() || qobject_cast<QStackedWidget*>(parent))
                continue;
            // A disabled container: enabled, with everything else inside it greyed.
            for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (sibling == child || !sibling->isEnabledTo(parent))
                    continue;
                bool wanted = false;
                for (QWidget* v : widgets)
                    wanted = wanted || sibling == v || sibling->isAncestorOf(v);
                if (!wanted) {
                    sibling->setEnabled(false);
                    greyedForEntry_.append(sibling);
                }
            }
            parent->setEnabled(true);
        }
        w->setEnabled(true);
    }
}

void frmRegistration::clearWindow()
{
    for (const QPointer<QWidget>& w : std::as_const(greyedForEntry_))
        if (w)
            w->setEnabled(true);
    greyedForEntry_.clear();
    for (QLineEdit* b : findChildren<QLineEdit*>()) {
        if (b != txtTime)
            b->clear();
    }
    for (QPlainTextEdit* e : {txtHistory, txtPE, txtDiagnosis, txtMedication})
        e->clear();
    for (QRadioButton* o : {optMale, optFemale, optHospPlan[0], optHospPlan[1]}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    cboCivilStatus->setCurrentIndex(-1);
    cmbCV->setCurrentIndex(-1);
    chkClaimant->setChecked(false);
    chkClaimant_Click();
    lblStatus->clear();
    frameMed->setVisible(false);
    vkRevoke->setVisible(true);
    vkRevoke->setEnabled(true);
    Frame4->setEnabled(false);
    Frame5->setEnabled(false);
}

void frmRegistration::Load()
{
    clearWindow();
    core::Flow& f = ctx_.flow;
    if (f.gEditFromPatientList)
        vkRevoke->setVisible(true);
    if (f.gSearchByHospNum) {
        LoadRegistrationByCard();
        txtIDNum->setText(kAutoMarker);
        txtHemoNum->setText(kAutoMarker);
    }
    if (f.gUpdateRegistration) {
        f.gRegisterSelectedPatient = false;
        LoadRegistration();
        LoadClinicalNotes();
        GetHemoNumOfAdmission(ctx_.patient.gSelectedIdNum);
        vkRevoke->setVisible(true);
    }
    if (f.gRegisterSelectedPatient) {
        LoadRegistration();
        LoadClinicalNotes();
        txtHemoNum->setText(kAutoMarker);
        Frame5->setEnabled(true);
        Frame4->setEnabled(true);
        vkRevoke->setEnabled(false);
    }
    if (isVisible())
        Activate();
}

void frmRegistration::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("read the revoke right"), [this] { Activate(); });
}

void frmRegistration::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ui::guarded(ctx_, this, QStringLiteral("read the revoke right"), [this] { Activate(); });
}

void frmRegistration::Activate()
{
    if (txtHemoNum->text() == kAutoMarker)
        vkRevoke->setVisible(false);
    const components::ActiveUser* user = ctx_.session.gActiveUser;
    LoadRegistrationRights(user ? user->EmployeeCode() : ctx_.session.gLoginEmployeeCode);
}

void frmRegistration::closeEvent(QCloseEvent* event)
{
    ctx_.flow.gUpdateRegistration = false;
    QDialog::closeEvent(event);
}

void frmRegistration::LoadRegistrationRights(const QString& employeeCode)
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select * from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), {employeeCode});
    if (rs.isEmpty())
        return;
    vkRevoke->setVisible(!rs.isNull(QStringLiteral("isRevokeRegister")) &&
                         db::toBool(rs.value(QStringLiteral("isRevokeRegister"))));
}

void frmRegistration::setCivilStatus(const QString& stored, bool withHolder)
{
    if (stored.isEmpty()) {
        cboCivilStatus->setCurrentIndex(1);
        txtText[13]->setText(QStringLiteral("Single"));
        if (withHolder)
            cmbCV->setCurrentIndex(1);
        return;
    }
    txtText[13]->setText(stored);
    int index = -1;
    for (int i = 0; i < kCivilStatuses.size(); ++i) {
        const QString standsFor = i == 3 ? QStringLiteral("WIDOW/ER") : kCivilStatuses[i];
        if (standsFor.compare(stored, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    cboCivilStatus->setCurrentIndex(index);
    if (withHolder)
        cmbCV->setCurrentIndex(index);
}

void frmRegistration::LoadRegistration()
{
    const core::SelectedPatient& p = ctx_.patient;
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_GetPatientInfo"),
                                {p.gPatientType, p.gSelectedHospNum, p.gSelectedIdNum});
    if (rs.isEmpty())
        return;
    auto t = [&rs](const char* f) { return rs.text(QString::fromLatin1(f)); };
    txtLastName->setText(t("LastName").trimmed());
    txtText[0]->setText(txtLastName->text());
    txtFirstName->setText(t("FirstName").trimmed());
    txtText[1]->setText(txtFirstName->text());
    txtMiddleName->setText(t("MiddleName").trimmed());
    txtText[2]->setText(txtMiddleName->text());
    optMale->setChecked(t("Sex") == QStringLiteral("M"));
    optFemale->setChecked(t("Sex") == QStringLiteral("F"));
    setCivilStatus(t("CivilStatus"), true);
    setDateBox(txtBirthDate, rs.value(QStringLiteral("BirthDate")));
    txtAge->setText(t("Age"));
    txtIDNum->setText(p.gSelectedIdNum);
    txtHospNum->setText(p.gSelectedHospNum);
    txtBirthPlace->setText(t("BirthPlace"));
    txtHouseStreet->setText(t("HouseStreet"));
    txtBarangay->setText(t("Barangay"));
    txtOccupation->setText(t("Occupation"));
    txtNationalityID->setText(t("NationalityID"));
    txtText[5]->setText(t("NationalityID"));
    txtNationality->setText(t("Nationality"));
    txtEmail->setText(t("Email"));
    txtMobile->setText(t("CellNum"));
    txtTelNum->setText(t("TelNum"));
    txtReligionID->setText(t("ReligionID"));
    txtText[4]->setText(t("ReligionID"));
    txtReligion->setText(t("Religion"));
    const bool personal = t("Account") == QStringLiteral("PERSONAL");
    optHospPlan[0]->setChecked(personal);
    optHospPlan[1]->setChecked(!personal);
    txtAccountID->setText(t("AccountNum"));
    txtAccount->setText(t("Account"));
    txtZipCode->setText(t("ZipCode"));
    txtText[3]->setText(t("ZipCode"));
    txtZipCodeName4->setText(t("Address"));
    // A new registration opens at the server's time now, not at an older reading.
    if (!ctx_.flow.gEditFromPatientList)
        shared::LoadServerDate(ctx_);
    const QDateTime when = ctx_.flow.gEditFromPatientList ? db::toDateTime(rs.value(QStringLiteral("HemoAdmDate")))
                                                          : ctx_.session.gServerDateTime;
    if (when.isValid()) {
        dtAdmDate->setDate(when.date());
        txtTimeManual->setText(when.toString(QStringLiteral("hh:mm:ss AP")));
    }
    const bool pwd = t("OPDStatus") == QStringLiteral("H");
    txtPWDID->setEnabled(pwd);
    txtPWDID->setReadOnly(!pwd);
    txtPWDIDExpiration->setEnabled(pwd);
    txtPWDID->setText(t("pwdid"));
    txtText[12]->setText(t("pwdid"));
    const bool inPatient = p.gPatientType == QStringLiteral("I");
    txtDoctorID->setText(inPatient ? t("attendingdr1") : t("DoctorID1"));
    txtText[6]->setText(txtDoctorID->text());
    txtChiefComplain->setText(inPatient ? t("ChiefComplaint") : t("ChiefComplaints"));
    txtText[7]->setText(txtChiefComplain->text());
    txtDoctorName->setText(t("DoctorName"));
    txtPHICID->setText(t("MedicareID"));
    txtText[14]->setText(t("MedicareID"));
    txtMedTypeID->setText(t("MedType"));
    txtText[15]->setText(t("MedType"));
    txtMedType->setText(t("MedTypeDesc"));
    // The stored card expiry and claimant flag, so that an edit keeps them.
    if (rs.hasField(QStringLiteral("PWDIDExpiration"))) {
        setDateBox(txtPWDIDExpiration, rs.value(QStringLiteral("PWDIDExpiration")));
        txtExpiration->setText(txtPWDIDExpiration->text());
    }
    if (rs.hasField(QStringLiteral("Claimant"))) {
        chkClaimant->setChecked(t("Claimant") == QStringLiteral("Y"));
        chkClaimant_Click();
    }
}

void frmRegistration::LoadRegistrationByCard()
{
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_GetPatientInfo_byCard"),
                                {ctx_.patient.gSelectedHospNum});
    if (rs.isEmpty())
        return;
    auto t = [&rs](const char* f) { return rs.text(QString::fromLatin1(f)); };
    txtLastName->setText(t("LastName").trimmed());
    txtFirstName->setText(t("FirstName").trimmed());
    txtMiddleName->setText(t("MiddleName").trimmed());
    optMale->setChecked(t("Sex") == QStringLiteral("M"));
    optFemale->setChecked(t("Sex") == QStringLiteral("F"));
    setCivilStatus(t("CivilStatus"), false);
    setDateBox(txtBirthDate, rs.value(QStringLiteral("BirthDate")));
    txtAge->setText(t("Age"));
    txtIDNum->setText(ctx_.patient.gSelectedIdNum);
    txtHospNum->setText(ctx_.patient.gSelectedHospNum);
    txtBirthPlace->setText(t("BirthPlace"));
    txtHouseStreet->setText(t("HouseStreet"));
    txtBarangay->setText(t("Barangay"));
    txtOccupation->setText(t("Occupation"));
    txtNationalityID->setText(t("NationalityID"));
    txtText[5]->setText(t("NationalityID"));
    txtNationality->setText(t("Nationality"));
    txtEmail->setText(t("Email"));
    txtMobile->setText(t("CellNum"));
    txtTelNum->setText(t("TelNum"));
    txtReligionID->setText(t("ReligionID"));
    txtReligion->setText(t("Religion"));
    if (t("Account") == QStringLiteral("PERSONAL"))
        optHospPlan[0]->setChecked(true);
    else if (optHospPlan[0]->isChecked()) {
        optHospPlan[0]->setAutoExclusive(false);
        optHospPlan[0]->setChecked(false);
        optHospPlan[0]->setAutoExclusive(true);
    }
    txtAccountID->setText(ctx_.patient.gSelectedHospNum);
    txtAccount->setText(t("Account"));
    txtZipCode->setText(t("ZipCode"));
    txtZipCodeName4->setText(t("Address"));
}

void frmRegistration::LoadClinicalNotes()
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral(" Select isnull(History,'') AS History, isnull(PE,'') AS PE, isnull(Diagnosis,'') AS Diagnosis,"
                       " isnull(Medication,'') AS Medication, isnull(ChiefComplaints,'') AS ChiefComplaints"
                       " from Hemodialysis..tbHemoMaster where Idnum = ?"),
        {ctx_.patient.gSelectedIdNum});
    if (rs.isEmpty())
        return;
    txtHistory->setPlainText(rs.text(QStringLiteral("History")));
    txtText[8]->setText(txtHistory->toPlainText());
    txtPE->setPlainText(rs.text(QStringLiteral("PE")));
    txtText[9]->setText(txtPE->toPlainText());
    txtDiagnosis->setPlainText(rs.text(QStringLiteral("Diagnosis")));
    txtText[10]->setText(txtDiagnosis->toPlainText());
    txtMedication->setPlainText(rs.text(QStringLiteral("Medication")));
    txtText[11]->setText(txtMedication->toPlainText());
    txtChiefComplain->setText(rs.text(QStringLiteral("ChiefComplaints")));
    txtText[7]->setText(txtChiefComplain->text());
}

QString frmRegistration::GetHemoNumOfAdmission(const QString& idNum)
{
    const db::Recordset rs =
        ctx_.db().query(QStringLiteral("Select HemoNum from Hemodialysis..tbHemoMaster where idnum = ?"), {idNum});
    const QString num = rs.isEmpty() ? kAutoMarker : rs.text(QStringLiteral("HemoNum"));
    txtHemoNum->setText(num);
    return num;
}

void frmRegistration::PrepareMedicareTypeGrid()
{
    grdTable->clear();
    grdTable->setRowCount(0);
    grdTable->setColumnCount(3);
    grdTable->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Description"), QString()});
    grdTable->setColumnWidth(0, 67);
    grdTable->setColumnWidth(1, 267);
    grdTable->setColumnHidden(2, true);
    LoadMedicareType(txtMedTypeID->text());
}

void frmRegistration::LoadMedicareType(const QString& searchText)
{
    LoadMedicareTypeList(ctx_.db(), grdTable, searchText);
}

// --- entry ------------------------------------------------------------------

void frmRegistration::optHospPlan_Click(int index)
{
    if (index == 1) {
        txtAccountID->setReadOnly(false);
        cmdSearchAccount->setEnabled(true);
        txtAccountID->clear();
        txtAccount->clear();
    } else {
        txtAccountID->setText(txtHospNum->text());
        txtAccount->setText(QStringLiteral("PERSONAL"));
        txtAccountID->setReadOnly(true);
        cmdSearchAccount->setEnabled(false);
    }
}

void frmRegistration::chkClaimant_Click()
{
    const bool on = chkClaimant->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtPHICID, txtMedTypeID, txtMedType, cmdMedType})
        w->setEnabled(on);
    if (on)
        focusIfEnabled(txtPHICID);
}

namespace {
components::CodeDialog& codeDialog(core::AppContext& ctx)
{
    if (!ctx.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    return *ctx.gCodeDialog;
}
} // namespace

void frmRegistration::lookupAccount()
{
    if (txtAccountID->isReadOnly())
        return;
    auto& dlg = codeDialog(ctx_);
    if (dlg.SearchListing(txtAccountID->text(), 3)) {
        txtAccountID->setText(dlg.CompanyRecord().AccountNumber);
        txtAccount->setText(dlg.CompanyRecord().CompanyName);
        return;
    }
    ctx_.messages->information(this, QStringLiteral("Invalid code."), QStringLiteral("Message"));
    txtAccountID->clear();
    txtAccount->clear();
}

void frmRegistration::lookupDoctor()
{
    auto& dlg = codeDialog(ctx_);
    if (dlg.SearchListing(txtDoctorID->text(), 1)) {
        const auto& d = dlg.DoctorRecord();
        txtDoctorID->setText(d.ResultCode);
        txtDoctorName->setText(QStringLiteral("DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName +
                               QLatin1Char(' ') + d.MiddleName);
        return;
    }
    ctx_.messages->information(this, QStringLiteral("Invalid code."), QStringLiteral("Message"));
    txtDoctorID->clear();
    txtDoctorName->clear();
}

bool frmRegistration::lookupNationality()
{
    auto& dlg = codeDialog(ctx_);
    if (dlg.SearchListing(txtNationalityID->text(), 7)) {
        txtNationalityID->setText(dlg.NationalityRecord().ResultCode);
        txtNationality->setText(dlg.NationalityRecord().Nationality);
        focusIfEnabled(txtEmail);
        return true;
    }
    ctx_.messages->information(this, QStringLiteral("Invalid code."), QStringLiteral("Message"));
    txtNationalityID->clear();
    txtNationality->clear();
    focusIfEnabled(txtNationalityID);
    return false;
}

bool frmRegistration::lookupReligion()
{
    auto& dlg = codeDialog(ctx_);
    if (dlg.SearchListing(txtReligionID->text(), 2)) {
        txtReligionID->setText(dlg.ReligionRecord().ResultCode);
        txtReligion->setText(dlg.ReligionRecord().Religion);
        focusIfEnabled(txtChiefComplain);
        return true;
    }
    ctx_.messages->information(this, QStringLiteral("Invalid code."), QStringLiteral("Message"));
    txtReligionID->clear();
    txtReligion->clear();
    return false;
}

bool frmRegistration::lookupZipCode()
{
    auto& dlg = codeDialog(ctx_);
    if (dlg.SearchListing(txtZipCode->text(), 0)) {
        const auto& a = dlg.AddressRecord();
        txtZipCode->setText(a.ResultCode);
        txtZipCodeName4->setText(a.Town.trimmed() + QStringLiteral(", ") + a.Province);
        focusIfEnabled(cboCivilStatus);
        return true;
    }
    ctx_.messages->information(this, QStringLiteral("Invalid code."), QStringLiteral("Message"));
    txtZipCode->clear();
    txtZipCodeName4->clear();
    return false;
}

bool frmRegistration::checkMobile()
{
    const QString t = txtMobile->text();
    if (t.size() >= 11 && isAllDigits(t) && t.trimmed() == t) {
        focusIfEnabled(txtTelNum);
        return true;
    }
    ctx_.messages->information(this,
                               QStringLiteral("Invalid mobile number. Format should look like this '09191234567'"),
                               QStringLiteral("Message"));
    focusIfEnabled(txtReligionID);
    return false;
}

bool frmRegistration::checkBirthDate()
{
    txtAge->setEnabled(false);
    const QString shown = masked(txtBirthDate);
    if (shown.trimmed() == QStringLiteral("/  /")) {
        ctx_.messages->show(this, QStringLiteral("Please enter the patient's Birthdate"),
                            QStringLiteral("Notification"), ui::Icon::None, ui::Buttons::Ok);
        return false;
    }
    const QString admission = dtAdmDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    if (!shared::IsDateInRange(shown, QString(), admission, true)) {
        ctx_.messages->show(this, QStringLiteral("Invalid date..."), QString(), ui::Icon::None, ui::Buttons::Ok);
        return false;
    }
    const QDate birth = shared::parseDateText(shown);
    if (birth > shared::GetServerDate(ctx_)) {
        ctx_.messages->information(this, QStringLiteral("Birthdate must not be greater than the date today!"),
                                   QStringLiteral("Notification"));
        return false;
    }
    const int age = shared::ComputeAge(ctx_, birth.toString(QStringLiteral("MM/dd/yyyy")));
    txtAge->setText(QString::number(age));
    if (age > 150) {
        return ctx_.messages->askYesNo(this,
                                       QStringLiteral("The patient is more than '") + QString::number(age) +
                                           QStringLiteral("' years old. Is this true?"),
                                       QStringLiteral("Notification"), ui::Icon::Information);
    }
    return true;
}

// --- commands -----------------------------------------------------------------

void frmRegistration::cmdEdit_Click()
{
    for (QLineEdit* b : {txtLastName, txtFirstName, txtMiddleName, txtBirthPlace, txtHouseStreet, txtBarangay,
                         txtOccupation, txtNationalityID, txtNationality, txtEmail, txtMobile, txtTelNum, txtReligionID,
                         txtReligion, txtAccountID, txtAccount, txtZipCode})
        b->setReadOnly(false);
    cboCivilStatus->setEnabled(true);
    for (QRadioButton* o : {optMale, optFemale, optHospPlan[0], optHospPlan[1]})
        o->setEnabled(true);
    txtAge->setReadOnly(true);
}

void frmRegistration::cmdMaster_Click()
{
    cmdEdit->setEnabled(false);
    if (!openMasterSearch) // the admission search sets it when it opens the window
        return;
    openMasterSearch();
    if (ctx_.flow.gNewRegistration) {
        ctx_.flow.gRegisterSelectedPatient = false;
        ctx_.patient.gPatientType = QStringLiteral("O");
        return;
    }
    FindTodaysOpdAdmission(ctx_, ctx_.patient.gSelectedHospNum);
    if (shared::HasOpenHemoAdmission(ctx_, ctx_.patient.gSelectedHospNum, ctx_.patient.gSelectedIdNum)) {
        ctx_.messages->information(this, QStringLiteral("This patient is already registered as Hemodialysis patient."),
                                   QStringLiteral("Notification"));
        return;
    }
    cmdClear_Click();
    LoadRegistration();
    txtIDNum->setText(ctx_.flow.gRegisterSelectedPatient ? ctx_.patient.gSelectedIdNum : kAutoMarker);
    txtHemoNum->setText(kAutoMarker);
}

void frmRegistration::cmdClear_Click()
{
    if (ctx_.flow.gRegisterSelectedPatient)
        return;
    for (QLineEdit* b : {txtLastName, txtFirstName, txtMiddleName, txtAge, txtBirthPlace, txtHouseStreet, txtBarangay,
                         txtOccupation, txtNationalityID, txtNationality, txtEmail, txtMobile, txtTelNum, txtReligionID,
                         txtReligion, txtAccountID, txtAccount})
        b->clear();
    for (QRadioButton* o : {optMale, optFemale, optHospPlan[0], optHospPlan[1]}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // The numbers are issued again by the save.
    txtHospNum->setText(kAutoMarker);
    txtIDNum->setText(kAutoMarker);
    txtBirthDate->setText(QString());
    dtAdmDate->setDate(shared::GetServerDate(ctx_));
    cmdEdit_Click();
    txtAge->setReadOnly(true);
    txtIDNum->setReadOnly(true);
    txtHospNum->setReadOnly(true);
}

void frmRegistration::cmdClose_Click()
{
    ctx_.flow.gUpdateRegistration = false;
    close();
}

void frmRegistration::vkCmdClose_Click()
{
    ctx_.flow.gUpdateRegistration = false;
    ctx_.flow.gSearchByHospNum = false;
    close();
}

bool frmRegistration::ValidateRegistration()
{
    auto fail = [this](const QString& message, ui::Icon icon, QWidget* focus, bool unlock,
                       const QString& title = QStringLiteral("Notification")) {
        ctx_.messages->show(this, message, title, icon, ui::Buttons::Ok);
        if (unlock)
            cmdEdit_Click();
        focusIfEnabled(focus);
        return false;
    };
    if (txtLastName->text().isEmpty())
        return fail(QStringLiteral("Last name should not be empty."), ui::Icon::Critical, txtLastName, true);
    if (txtFirstName->text().isEmpty())
        return fail(QStringLiteral("First name should not be empty."), ui::Icon::Critical, txtFirstName, true);
    if (!optMale->isChecked() && !optFemale->isChecked()) {
        fail(QStringLiteral("Gender is required."), ui::Icon::Information, optMale, true);
        optMale->setAutoExclusive(false);
        optMale->setChecked(false);
        optMale->setAutoExclusive(true);
        return false;
    }
    if (masked(txtBirthDate).trimmed() == QStringLiteral("/  /"))
        return fail(QStringLiteral("Please enter the patient's Birthdate"), ui::Icon::None, txtBirthDate, true);
    if (txtZipCode->text().isEmpty())
        return fail(QStringLiteral("Zip code is required."), ui::Icon::None, txtZipCode, true);
    if (cboCivilStatus->currentText().isEmpty())
        return fail(QStringLiteral("CivilStatus is required."), ui::Icon::None, nullptr, true);
    if (txtNationalityID->text().isEmpty()) {
        // A registration stored without one can be saved again: the box opens for it.
        if (!txtNationalityID->isEnabled())
            openForEntry({txtNationalityID, cmdSearchNationality, txtNationality});
        return fail(QStringLiteral("Nationality is required."), ui::Icon::None, txtNationalityID, true);
    }
    if (txtReligionID->text().isEmpty())
        return fail(QStringLiteral("Religion is required."), ui::Icon::None, txtReligionID, true);
    if (!ctx_.flow.gUpdateRegistration &&
        shared::HasOpenHemoAdmission(ctx_, ctx_.patient.gSelectedHospNum, ctx_.patient.gSelectedIdNum))
        return fail(QStringLiteral("This patient is already registered as Hemodialysis patient."),
                    ui::Icon::Information, nullptr, false, QStringLiteral("Message"));
    if (txtChiefComplain->text().isEmpty()) {
        if (!txtChiefComplain->isEnabled())
            openForEntry({txtChiefComplain});
        return fail(QStringLiteral("Chief Complaint is required."), ui::Icon::None, txtChiefComplain, true);
    }
    if (chkClaimant->isChecked() && txtPHICID->text().isEmpty() && txtMedTypeID->text().isEmpty())
        return fail(QStringLiteral("Medicare Details are required."), ui::Icon::None, nullptr, true);
    if (!txtTimeManual->text().isEmpty()) {
        if (!ctx_.messages->askYesNo(this,
                                     QStringLiteral("Verify the Admission Time of the Patient. Is the TIME, correct?"),
                                     QStringLiteral("Notification"), ui::Icon::Information)) {
            focusIfEnabled(txtTimeManual);
            return false;
        }
    }
    return true;
}

void frmRegistration::audit(const QString& line)
{
    components::SaveAuditTrail_UserLogFile(ctx_, QStringLiteral("HD"), ctx_.validated.gValidatedUserId, line);
}

void frmRegistration::writeMasterCall(const QString& registered)
{
    const bool accountAuto = txtAccountID->text() == kAutoMarker;
    QList<db::ProcArg> args;
    args.append(db::ProcArg(pendingHospNum_));
    args.append(db::ProcArg(pendingIdNum_));
    args.append(db::ProcArg(hemoNum_));
    args.append(db::ProcArg(optHospPlan[0]->isChecked() ? QStringLiteral("C") : QStringLiteral("H")));
    args.append(db::ProcArg(accountAuto ? pendingHospNum_ : txtAccountID->text()));
    args.append(db::ProcArg(ctx_.patient.gPatientType));
    args.append(db::ProcArg(ctx_.validated.gValidatedUserId));
    args.append(db::ProcArg(registered));
    args.append(db::ProcArg(txtDoctorID->text()));
    args.append(db::ProcArg(QString()));
    args.append(db::ProcArg(txtPWDID->text()));
    args.append(db::ProcArg(boxDate(txtPWDIDExpiration)));
    args.append(db::ProcArg(chkClaimant->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")));
    args.append(db::ProcArg(txtPHICID->text()));
    args.append(db::ProcArg(txtMedTypeID->text()));
    args.append(db::ProcArg(txtMedType->text()));
    args.append(db::ProcArg(admDateTime_));
    ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spHemo_SaveHemoMaster"), args);
}

void frmRegistration::writePersonUpdates()
{
    db::Connection& c = ctx_.db();
    const QString sex = optMale->isChecked()     ? QStringLiteral("M")
                        : optFemale->isChecked() ? QStringLiteral("F")
                                                 : QString();
    const QString age = txtAge->text().trimmed();
    const QVariant civil = cboCivilStatus->currentIndex() < 0
                               ? QVariant(QString())
                               : QVariant(QString::number(cboCivilStatus->currentIndex()));
    c.execute(QStringLiteral("Update Patient_data..tbMaster set Lastname = ?, FirstName = ?, MiddleName = ?, "
                             "HouseStreet = ?, pwdid = ?, Barangay = ?, ZipCode = ?, BirthDate = ?, Age = ?, "
                             "CivilStatus = ?, Occupation = ?, Cellnum = ?, Telnum = ?, Email = ?, Sex = ? "
                             "where Hospnum = ?"),
              {txtLastName->text(), txtFirstName->text(), txtMiddleName->text(), txtHouseStreet->text(),
               txtPWDID->text(), txtBarangay->text(), txtZipCode->text(), boxDate(txtBirthDate),
               age.isEmpty() ? QVariant(0) : QVariant(age.toInt()), civil, txtOccupation->text(), txtMobile->text(),
               txtTelNum->text(), txtEmail->text(), sex, txtHospNum->text()});
    // A person of the master file may have no second row yet: the save gives it one, under the
    // save's write lock, so that what the clerk entered is kept.
    if (c.execute(QStringLiteral("Update Patient_data..tbMaster2 set Hospnum = ?, Birthplace = ?, Nationalityid = ?, "
                                 "Religionid = ? where Hospnum = ?"),
                  {txtHospNum->text(), txtBirthPlace->text(), txtNationalityID->text(), txtReligionID->text(),
                   txtHospNum->text()}) == 0)
        insertMaster2(txtHospNum->text());
}

void frmRegistration::insertMaster2(const QString& hospNum)
{
    ctx_.db().execute(QStringLiteral("Insert into Patient_data..tbMaster2 (Hospnum, Birthplace, Nationalityid, "
                                     "Religionid) values (?, ?, ?, ?)"),
                      {hospNum, txtBirthPlace->text(), txtNationalityID->text(), txtReligionID->text()});
}

void frmRegistration::editBranch()
{
    db::Connection& c = ctx_.db();
    const QString id = txtIDNum->text();
    const QString user = ctx_.validated.gValidatedUserId;
    const bool inPatient = ctx_.patient.gPatientType == QStringLiteral("I");
    c.execute(QStringLiteral("Insert Into Hemodialysis..tbHemoMasterHistory (Hospnum, Idnum, AdmDate, AccountNum, "
                             "UserID, TransDate) Select Hospnum, Idnum, AdmDate, AccountNum, UserID, GetDate() "
                             "From HEMODIALYSIS..tbHemoMaster where Idnum = ? And COALESCE(OPDStatus, '') <> 'R'"),
              {id});
    writePersonUpdates();
    if (!inPatient)
        c.execute(QStringLiteral("Update Patient_data..tbOUtpatient set AccountNum = ?, hemonum = ?, Userid = ? "
                                 "where Idnum = ?"),
                  {txtAccountID->text(), hemoNum_.trimmed(), user, id});
    else
        c.execute(QStringLiteral("Update Patient_data..tbPatient set AccountNum = ?, Userid = ? where Idnum = ?"),
                  {txtAccountID->text(), user, id});
    c.execute(QStringLiteral("Update Hemodialysis..tbhemomaster set DoctorID = ? where idnum = ?"),
              {txtDoctorID->text(), id});
    if (!inPatient)
        c.execute(QStringLiteral("Update patient_data..tbOutPatient set isHemoDialysis = 1, AccountNum = ?, "
                                 "DoctorID1 = ? where idnum = ?"),
                  {txtAccountID->text(), txtDoctorID->text(), id});
    else
        c.execute(QStringLiteral("Update patient_data..tbPatient set isHemoDialysis = 1 where idnum = ?"), {id});
    writeMasterCall(QStringLiteral("Y"));

    const std::pair<QString, QString> fields[] = {
        {txtLastName->text(), txtText[0]->text()},
        {txtFirstName->text(), txtText[1]->text()},
        {txtMiddleName->text(), txtText[2]->text()},
        {txtZipCode->text(), txtText[3]->text()},
        {txtReligionID->text(), txtText[4]->text()},
        {txtNationalityID->text(), txtText[5]->text()},
        {txtDoctorID->text(), txtText[6]->text()},
        {txtChiefComplain->text(), txtText[7]->text()},
        {plain(txtHistory), txtText[8]->text()},
        {plain(txtPE), txtText[9]->text()},
        {plain(txtDiagnosis), txtText[10]->text()},
        {plain(txtMedication), txtText[11]->text()},
        {txtPWDID->text(), txtText[12]->text()},
        {masked(txtPWDIDExpiration), masked(txtExpiration)},
        {cboCivilStatus->currentText(), cmbCV->currentText()},
        {txtPHICID->text(), txtText[14]->text()},
        {txtMedTypeID->text(), txtText[15]->text()},
    };
    static const char* const labels[] = {"Edit LastName : ",     "Edit FirstName : ",
                                         "Edit MiddleName : ",   "Edit Zipcode : ",
                                         "Edit Religion : ",     "Edit Nationality : ",
                                         "Edit Doctor : ",       "Edit Chief Complaint : ",
                                         "Edit History : ",      "Edit Physical Examination : ",
                                         "Edit Diagnosis : ",    "Edit Medication : ",
                                         "Edit PWD ID # : ",     "Edit PWD ID Expiration : ",
                                         "Edit Civil Status : ", "Edit PHIC ID : ",
                                         "Edit Medicare Type : "};
    for (int i = 0; i < 17; ++i) {
        if (fields[i].first != fields[i].second)
            audit(QString::fromLatin1(labels[i]) + fields[i].second + QStringLiteral(" TO ") + fields[i].first +
                  QStringLiteral(" ( ") + id + QStringLiteral(" )"));
    }
    audit(QStringLiteral("Save / Edit Registration of Patient : ") + txtLastName->text() + QStringLiteral(", ") +
          txtFirstName->text() + QStringLiteral(" ( ") + pendingHospNum_ + QStringLiteral(" - ") + pendingIdNum_ +
          QStringLiteral(" )"));
}

bool frmRegistration::SaveRegistration()
{
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return false;

    core::Flow& f = ctx_.flow;
    core::SelectedPatient& p = ctx_.patient;
    const bool hospAuto = txtHospNum->text() == kAutoMarker;
    const bool idAuto = txtIDNum->text() == kAutoMarker;
    const bool hemoAuto = txtHemoNum->text() == kAutoMarker;
    if (lblStatus->text() == QStringLiteral("NEW"))
        p.gPatientType = QStringLiteral("O");
    if (hospAuto || idAuto) {
        p.gPatientType = QStringLiteral("O");
        f.gUpdateRegistration = false;
    }
    if (hemoAuto)
        f.gUpdateRegistration = false;

    auto savingError = [this] {
        ctx_.messages->critical(this, QStringLiteral("There's an error during the saving."), QStringLiteral("Message"));
        return false;
    };
    // A number box that holds neither the marker nor a number cannot be saved.
    if ((!f.gUpdateRegistration && !hemoAuto) || (f.gUpdateRegistration && !isAllDigits(txtHemoNum->text())))
        return savingError();
    if ((!hospAuto && txtHospNum->text().trimmed().isEmpty()) || (!idAuto && txtIDNum->text().trimmed().isEmpty()))
        return savingError();
    admDateTime_ = composeAdmissionDateTime(dtAdmDate->date(), txtTimeManual->text());
    if (!admDateTime_.isValid()) {
        ctx_.messages->information(this, QStringLiteral("Verify the Admission Time of the Patient."),
                                   QStringLiteral("Notification"));
        focusIfEnabled(txtTimeManual);
        return false;
    }

    db::Connection& c = ctx_.db();
    // The similar-record question comes before the numbers are drawn, so that
    // no workstation waits for the write lock while the clerk decides.
    if (hospAuto) {
        const QString age = txtAge->text().trimmed();
        const db::Recordset similar =
            c.callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_AOPD_SearchSimilarRecords"),
                            {txtLastName->text(), txtFirstName->text(), age.isEmpty() ? 0 : age.toInt()});
        if (!similar.isEmpty() &&
            !ctx_.messages->askYesNo(this,
                                     QStringLiteral("There is a registered patient(s) with the same last name, first "
                                                    "name and age. Would you like to continue?"),
                                     QStringLiteral("NOTIFICATION"), ui::Icon::None)) {
            ctx_.messages->show(this, QStringLiteral("Registration Cancelled."), QString(), ui::Icon::None,
                                ui::Buttons::Ok);
            return false;
        }
    }

    auto tx = c.transaction();
    hemoNum_ = f.gUpdateRegistration ? txtHemoNum->text() : QString::number(GetNewHemoNum(c));
    if (hospAuto) {
        const auto number = GetNewHospNum(c);
        if (!number) {
            ctx_.messages->critical(this, QStringLiteral("Unable to assign a new hospnum"), QStringLiteral("Error"));
            return false;
        }
        pendingHospNum_ = *number;
    } else {
        pendingHospNum_ = txtHospNum->text().trimmed();
    }
    QString newOpdNumber;
    if (idAuto) {
        const auto number = GetNewOpdNumber(c);
        if (!number) {
            ctx_.messages->information(this, QStringLiteral("Unable to generate new OPD number."),
                                       QStringLiteral("Notification"));
            return false;
        }
        newOpdNumber = QString::number(*number);
        pendingIdNum_ = newOpdNumber + QStringLiteral("B");
    } else {
        pendingIdNum_ = txtIDNum->text();
    }
    const QString accountNum = txtAccountID->text() == kAutoMarker ? pendingHospNum_ : txtAccountID->text();
    const QString user = ctx_.validated.gValidatedUserId;
    const QString who = txtLastName->text() + QStringLiteral(", ") + txtFirstName->text() + QStringLiteral(" ( ") +
                        pendingHospNum_ + QStringLiteral(" - ") + pendingIdNum_ + QStringLiteral(" )");

    if (f.gUpdateRegistration) {
        editBranch();
    } else if (idAuto) {
        writeMasterCall(txtHemoRegister->text());
        c.execute(QStringLiteral("Insert into Patient_data..tbOutPatient (Hospnum, Idnum, AdmDate, AccountNum, Userid, "
                                 "isHemodialysis, DoctorID1, OPDStatus, HemoNum) "
                                 "values (?, ?, getdate(), ?, ?, '1', ?, 'H', ?)"),
                  {pendingHospNum_, pendingIdNum_, accountNum, user, txtDoctorID->text(), hemoNum_.trimmed()});
        audit(QStringLiteral("Save / Edit Registration of Patient : ") + who);
    }

    if (!hospAuto) {
        writePersonUpdates();
    } else {
        const QString sex = optMale->isChecked()     ? QStringLiteral("M")
                            : optFemale->isChecked() ? QStringLiteral("F")
                                                     : QString();
        const QString age = txtAge->text().trimmed();
        c.execute(QStringLiteral("Insert into Patient_data..tbMaster (Hospnum, LastName, FirstName, MiddleName, "
                                 "HouseStreet, Barangay, ZipCode, BirthDate, Age, CivilStatus, Cellnum, Telnum, Email, "
                                 "Sex, Occupation, PWDID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {pendingHospNum_, txtLastName->text(), txtFirstName->text(), txtMiddleName->text(),
                   txtHouseStreet->text(), txtBarangay->text(), txtZipCode->text(), boxDate(txtBirthDate),
                   age.isEmpty() ? QVariant(0) : QVariant(age.toInt()),
                   cboCivilStatus->currentIndex() < 0 ? QString() : QString::number(cboCivilStatus->currentIndex()),
                   txtMobile->text(), txtTelNum->text(), txtEmail->text(), sex, txtOccupation->text(),
                   txtPWDID->text()});
        insertMaster2(pendingHospNum_);
        c.execute(QStringLiteral("Insert into patient_data..tbOutPatientHistory (idnum, chiefcomplaints, findings) "
                                 "values (?, ?, ?)"),
                  {pendingIdNum_, txtChiefComplain->text(), plain(txtDiagnosis)});
    }
    audit(QStringLiteral("Register Patient : ") + who);
    if (hemoAuto)
        writeMasterCall(QStringLiteral("Y"));
    c.execute(QStringLiteral("Update Hemodialysis..tbHemoMaster set History = ?, PE = ?, Diagnosis = ?, "
                             "Medication = ?, ChiefComplaints = ? where Idnum = ?"),
              {plain(txtHistory).trimmed(), plain(txtPE).trimmed(), plain(txtDiagnosis).trimmed(),
               plain(txtMedication).trimmed(), txtChiefComplain->text().trimmed(), pendingIdNum_});
    if (p.gPatientType == QStringLiteral("O"))
        c.execute(QStringLiteral("Update Patient_Data..tbOutPatient set DoctorID1 = ? where Idnum = ?"),
                  {txtDoctorID->text(), pendingIdNum_});
    tx.commit();
    f.gUpdateRegistration = false;
    return true;
}

namespace {
// Runs the save; a database error is reported and counts as a failed save
// (the transaction has rolled everything back).
bool saveReporting(core::AppContext& ctx, QWidget* parent, const std::function<bool()>& save)
{
    try {
        return save();
    } catch (const db::Error& e) {
        ctx.messages->critical(parent, e.userMessage());
    }
    return false;
}
} // namespace

void frmRegistration::cmdSave_Click()
{
    if (!ValidateRegistration())
        return;
    if (!saveReporting(ctx_, this, [this] { return SaveRegistration(); })) {
        ctx_.messages->information(this, QStringLiteral("Patient is not successfully registered."));
        return;
    }
    ctx_.messages->information(this, QStringLiteral("Successfully registered as Hemodialysis patient."));
    close();
    if (searchWindow)
        searchWindow->close();
    if (pressPatientListSearch)
        pressPatientListSearch();
}

void frmRegistration::vkCmdSave_Click()
{
    const QString code = ctx_.session.gLoginEmployeeCode;
    const bool ok = ValidateRegistration() && [this] {
        if (saveReporting(ctx_, this, [this] { return SaveRegistration(); }))
            return true;
        ctx_.messages->information(this, QStringLiteral("Patient is not successfully registered."));
        return false;
    }();
    if (ok) {
        ctx_.messages->information(this, QStringLiteral("Successfully registered as Hemodialysis patient."));
        if (pressPatientListSearch)
            pressPatientListSearch();
        core::Flow& f = ctx_.flow;
        f.gUpdateRegistration = false;
        f.gRegisterSelectedPatient = false;
        f.gEditFromPatientList = false;
        f.gSearchByHospNum = false;
        txtHemoRegister->clear();
        lblStatus->clear();
        close();
        if (searchWindow)
            searchWindow->close();
        for (QLineEdit* b : {main_.txtHospNum, main_.txtPatName, main_.txtIDNum, main_.txtPatInOut}) {
            if (b)
                b->clear();
        }
    }
    shared::clsUserLogs::Update_LogFile(ctx_, code, QStringLiteral("Click Save Button On Registration Entry;"));
    shared::UserLoginUpdate(ctx_, code);
}

bool frmRegistration::GetHemoChargesTotal(const QString& hospNum, const QString& idNum)
{
    return shared::HasHemoCharges(ctx_, hospNum, idNum);
}

void frmRegistration::vkRevoke_Click()
{
    const QString hemoNum = txtHemoNum->text().trimmed();
    const QString idNum = txtIDNum->text().trimmed();
    if (txtHemoNum->text() == kAutoMarker || hemoNum.isEmpty() || idNum.isEmpty() || txtIDNum->text() == kAutoMarker) {
        ctx_.messages->information(this, QStringLiteral("This patient is not registered as Hemodialysis patient."),
                                   QStringLiteral("information"));
        return;
    }
    if (GetHemoChargesTotal(txtHospNum->text(), txtIDNum->text())) {
        ctx_.messages->show(this, QStringLiteral("Cant revoke patient with hemo charges.!"),
                            QStringLiteral("information"), ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    if (!ctx_.messages->askYesNo(this, QStringLiteral("Are you sure you want to Revoke this patient?"),
                                 QStringLiteral("MESSAGE")))
        return;
    shared::frmUserValidation validation(ctx_, this);
    ui::runModal(ctx_, validation);
    if (!ctx_.validated.gUserValidated)
        return;
    const QString user = ctx_.validated.gValidatedUserId;
    if (!shared::HasRevokeRight(ctx_, user)) {
        ctx_.messages->information(this, QStringLiteral("You are not allowed to revoke a registration."),
                                   QStringLiteral("information"));
        return;
    }
    const QString code = ctx_.session.gLoginEmployeeCode;
    int changed = 0;
    {
        auto tx = ctx_.db().transaction();
        changed = ctx_.db().execute(
            QStringLiteral("Update HemoDialysis..tbHemomaster set dcrdate = GetDate(), OpdStatus = 'R', "
                           "RevokeUserName = ?, RevokeDate = GetDate() where hemonum = ? and IDnum = ? "
                           "and dcrdate is null and COALESCE(OpdStatus, '') <> 'R'"),
            {user, hemoNum, idNum});
        if (changed == 1)
            tx.commit();
    }
    if (changed != 1) {
        ctx_.messages->information(this, QStringLiteral("The registration was not revoked."),
                                   QStringLiteral("Information"));
        return;
    }
    ctx_.messages->show(this, QStringLiteral("Patient Successfully Revoke"), QStringLiteral("Information"),
                        ui::Icon::None, ui::Buttons::Ok);
    close();
    shared::clsUserLogs::Update_LogFile(ctx_, code, QStringLiteral("Click Revoke Button On Registration Entry;"));
    shared::UserLoginUpdate(ctx_, code);
}

} // namespace registration
