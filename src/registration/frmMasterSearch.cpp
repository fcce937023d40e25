#include "registration/frmMasterSearch.h"
#include "registration/ListGrid.h"

#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "registration/RegistrationNumbers.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmClinicalInfo.h"
#include "registration/frmMessage.h"
#include "registration/frmRegistration.h"
#include "shared/PatientLookups.h"
#include "shared/StartupReadings.h"
#include "shared/TextHelpers.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

namespace registration {

namespace {

// How long the keys and clicks must pause before the check of a box left asks its question.
constexpr int kQuietMs = 400;

const QString kGuide = QStringLiteral(
    "Computer records indicate that the following patient may have been confined in this hospital. Please verify this "
    "with the patient/guardian, be certain to check the name, date of birth and address. If the patient(s) displayed "
    "does not match the current admission, press ESC or Click on the 'Close' botton to continue. If the patient "
    "appears "
    "on the list,  highlight the name and press ENTER or double click...");

QFont arial(double size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

// The whole-number value of an age box: sign dropped, to the nearest whole number.
int ageValue(const QLineEdit* box)
{
    bool ok = false;
    const double v = box->text().trimmed().toDouble(&ok);
    return ok ? int(std::lround(std::fabs(v))) : 0;
}

} // namespace

frmMasterSearch::frmMasterSearch(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    buildWindow();
}

void frmMasterSearch::buildWindow()
{
    setWindowTitle(QStringLiteral(" "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFont(arial(9, false));
    setFixedSize(900, 612);
    auto* outer = new QVBoxLayout(this);

    auto* heading = new QLabel(QStringLiteral("Patient Search"), this);
    QFont hf(QStringLiteral("Tahoma"));
    hf.setPointSizeF(26.25);
    heading->setFont(hf);
    outer->addWidget(heading);

    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* names = new QGroupBox(this);
    auto* ng = new QGridLayout(names);
    const char* const nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromLatin1(nameLabels[i]), names);
        l->setFont(arial(9, true));
        ng->addWidget(l, i, 0);
        txtName[i] = new QLineEdit(names);
        txtName[i]->setObjectName(QStringLiteral("txtName%1").arg(i));
        txtName[i]->setFont(arial(9, true));
        txtName[i]->setFixedWidth(218);
        ng->addWidget(txtName[i], i, 1);
        components::KeyPressFilter::install(txtName[i], [](int key) {
            if (key == '\'')
                return 0;
            shared::FilterNameKey(key);
            return key;
        });
        connect(txtName[i], &QLineEdit::textChanged, this, [this] { vkCommand1[0]->setEnabled(true); });
    }
    top->addWidget(names, 3);

    Animation1 = new QLabel(QStringLiteral("Searching..."), this);
    Animation1->setVisible(false);
    top->addWidget(Animation1);

    auto* card = new QGroupBox(this);
    auto* cl = new QVBoxLayout(card);
    auto* scan = new QLabel(QStringLiteral("SCAN"), card);
    scan->setFont(arial(14.25, false));
    scan->setAlignment(Qt::AlignCenter);
    cl->addWidget(scan);
    cl->addWidget(new QLabel(QStringLiteral("HOSPITAL CARD NO."), card));
    txtHospNum = new QLineEdit(card);
    txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    txtHospNum->setEchoMode(QLineEdit::Password);
    txtHospNum->setStyleSheet(QStringLiteral("lineedit-password-character: 45;"));
    txtHospNum->setFixedWidth(128);
    cl->addWidget(txtHospNum);
    connect(txtHospNum, &QLineEdit::textChanged, this, [this] {
        ctx_.flow.gSearchByHospNum = true;
        vkCommand1[0]->setEnabled(true);
    });
    connect(txtHospNum, &QLineEdit::returnPressed, this, [this] { vkCommand3->click(); });
    top->addWidget(card, 2);

    auto* cmds = new QVBoxLayout;
    const char* const captions[] = {"&Search", "&New Search", nullptr, "Patient"};
    for (int i : {0, 1, 3}) {
        vkCommand1[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        vkCommand1[i]->setFont(arial(8.25, true));
        vkCommand1[i]->setMinimumHeight(40);
        ui::connectGuarded(ctx_, vkCommand1[i], &QPushButton::clicked, this,
                           QStringLiteral("search the patient master"), [this, i] { vkCommand1_Click(i); });
    }
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setFont(arial(8.25, true));
    cmdClose->setMinimumHeight(40);
    ui::connectGuarded(ctx_, cmdClose, &QPushButton::clicked, this, QStringLiteral("close the search"),
                       [this] { cmdClose_Click(); });
    cmds->addWidget(vkCommand1[0]);
    cmds->addWidget(vkCommand1[3]);
    cmds->addWidget(cmdClose);
    top->addLayout(cmds, 1);

    // Out of the mouse's reach: New Search, Previous Records, the card command
    // and the criteria tab. Their access keys still work.
    vkCommand1[1]->setVisible(false);
    vkCommand2 = new QPushButton(QStringLiteral("&Previous Records"), this);
    vkCommand2->setVisible(false);
    ui::connectGuarded(ctx_, vkCommand2, &QPushButton::clicked, this, QStringLiteral("show the previous records"),
                       [this] { vkCommand2_Click(); });
    vkCommand3 = new QPushButton(this);
    vkCommand3->setVisible(false);
    ui::connectGuarded(ctx_, vkCommand3, &QPushButton::clicked, this, QStringLiteral("read the hospital card"),
                       [this] { vkCommand3_Click(); });
    auto* altN = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), this);
    connect(altN, &QShortcut::activated, vkCommand1[1], &QPushButton::click);
    auto* altP = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_P), this);
    connect(altP, &QShortcut::activated, vkCommand2, &QPushButton::click);

    auto* strip = new QHBoxLayout;
    outer->addLayout(strip);
    strip->addWidget(new QLabel(QStringLiteral("Gender"), this));
    Option1[0] = new QRadioButton(QStringLiteral("Male"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Female"), this);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setFont(arial(9.75, true));
        Option1[i]->setAutoExclusive(false);
        strip->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
            ui::guarded(ctx_, this, QStringLiteral("search the patient master"), [this, i] { Option1_Click(i); });
        });
    }
    strip->addSpacing(20);
    strip->addWidget(new QLabel(QStringLiteral("DATE OF BIRTH:"), this));
    strip->addWidget(new QLabel(QStringLiteral("Year"), this));
    txtBirthYear = new QLineEdit(this);
    txtBirthYear->setFixedWidth(60);
    strip->addWidget(txtBirthYear);
    strip->addWidget(new QLabel(QStringLiteral("Month"), this));
    cboBirthMonth = new QComboBox(this);
    cboBirthMonth->setEditable(true);
    for (int i = 1; i <= 12; ++i)
        cboBirthMonth->addItem(QString::number(i));
    strip->addWidget(cboBirthMonth);
    strip->addWidget(new QLabel(QStringLiteral("Day"), this));
    cboBirthDay = new QComboBox(this);
    cboBirthDay->setEditable(true);
    for (int i = 1; i <= 31; ++i)
        cboBirthDay->addItem(QString::number(i));
    strip->addWidget(cboBirthDay);
    strip->addStretch(1);

    grdPatient = makeListGrid(this);
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    outer->addWidget(grdPatient, 1);
    connect(grdPatient, &QTableWidget::cellDoubleClicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("register the patient"), [this] { grdPatient_DblClick(); });
    });

    auto* guide = new QGroupBox(QStringLiteral("Guideline:"), this);
    auto* gl = new QVBoxLayout(guide);
    lblGuide = new QLabel(guide);
    lblGuide->setWordWrap(true);
    lblGuide->setFont(arial(8.25, true));
    lblGuide->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    gl->addWidget(lblGuide);
    outer->addWidget(guide);

    tabSearch = new QTabWidget(this);
    tabSearch->addTab(new QWidget(tabSearch), QString());
    auto* hospPage = new QWidget(tabSearch);
    new QLabel(QStringLiteral("Hospital Number"), hospPage);
    tabSearch->addTab(hospPage, QStringLiteral("Hospital Number"));
    auto* agePage = new QWidget(tabSearch);
    auto* al = new QHBoxLayout(agePage);
    optAge[0] = new QRadioButton(QStringLiteral("Equal to"), agePage);
    optAge[1] = new QRadioButton(QStringLiteral("Between"), agePage);
    for (int i = 0; i < 3; ++i) {
        txtAge[i] = new QLineEdit(agePage);
        txtAge[i]->setEnabled(false);
    }
    al->addWidget(optAge[0]);
    al->addWidget(txtAge[0]);
    al->addWidget(optAge[1]);
    al->addWidget(txtAge[1]);
    al->addWidget(new QLabel(QStringLiteral("and"), agePage));
    al->addWidget(txtAge[2]);
    tabSearch->addTab(agePage, QString());
    tabSearch->setVisible(false);
    connect(optAge[0], &QRadioButton::clicked, this, [this] {
        txtAge[0]->setEnabled(true);
        txtAge[1]->setEnabled(false);
        txtAge[2]->setEnabled(false);
    });
    connect(optAge[1], &QRadioButton::clicked, this, [this] {
        txtAge[0]->setEnabled(false);
        txtAge[1]->setEnabled(true);
        txtAge[2]->setEnabled(true);
    });
    connect(tabSearch, &QTabWidget::currentChanged, this, [this](int page) { tabSearch_Click(page); });

    // Enter moves the focus on; it never presses a default button.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // Key preview: every key of every control passes the window first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    quiet_ = new QTimer(this);
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuietMs);
    connect(quiet_, &QTimer::timeout, this, [this] {
        // Another question up: the check waits until this window is in front again.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
            return;
        ui::guarded(ctx_, this, QStringLiteral("check the name"), [this] { runLeaveCheck(); });
    });
    for (QWidget* box : std::initializer_list<QWidget*>{txtHospNum, txtBirthYear, cboBirthMonth, cboBirthDay, txtAge[0],
                                                        txtAge[1], txtAge[2]}) {
        components::KeyPressFilter::install(
            box, [](int key) { return key == '\'' ? 0 : components::KeyFilter().AllUppers(key); });
    }
}

void frmMasterSearch::setSearchText(const QString& text)
{
    txtName[0]->setText(text);
}

bool frmMasterSearch::NewRegistration() const
{
    return ctx_.flow.gNewRegistration;
}

void frmMasterSearch::Load()
{
    loading_ = true;
    SetupPatientGrid();
    tabSearch->setCurrentIndex(0);
    mode_ = QStringLiteral("Name");
    hits_ = false;
    ctx_.flow.gSearchByHospNum = false;
    ctx_.patient.gSelectedHospNum.clear();
    ctx_.flow.gNewRegistration = false;
    vkCommand1[3]->setEnabled(false);
    vkCommand1[0]->setEnabled(false);
    txtHospNum->setReadOnly(false);
    txtName[0]->setText(LastName);
    txtName[1]->setText(FirstName);
    txtName[2]->setText(MiddleName);
    txtHospNum->setText(HospNumber);
    cboBirthMonth->setCurrentIndex(-1);
    cboBirthDay->setCurrentIndex(-1);
    const QString birth = BirthDate.trimmed();
    if (!birth.isEmpty()) {
        const QDate d = QDate::fromString(birth, QStringLiteral("MM/dd/yyyy"));
        if (d.isValid()) {
            txtBirthYear->setText(QString::number(d.year()));
            cboBirthMonth->setCurrentText(QString::number(d.month()));
            cboBirthDay->setCurrentText(QString::number(d.day()));
        }
    }
    loading_ = false;
    if (!txtHospNum->text().trimmed().isEmpty()) {
        mode_ = QStringLiteral("HospNum");
        Search();
    }
    if (!txtName[0]->text().trimmed().isEmpty())
        Search();
    lblGuide->setText(kGuide);
}

void frmMasterSearch::SetupPatientGrid()
{
    grdPatient->clear();
    grdPatient->setRowCount(0);
    const QStringList headings = {QStringLiteral("Last Name"),   QStringLiteral("FirstName"),
                                  QStringLiteral("Middle Name"), QStringLiteral("Hosp. No."),
                                  QStringLiteral("Birth Date"),  QStringLiteral("Age"),
                                  QStringLiteral("Address")};
    grdPatient->setColumnCount(int(headings.size()));
    grdPatient->setHorizontalHeaderLabels(headings);
    const int widths[] = {2000, 2000, 2000, 1000, 1100, 1000, 6400};
    for (int i = 0; i < 7; ++i)
        grdPatient->setColumnWidth(i, widths[i] / 15);
}

bool frmMasterSearch::CheckCardNumber(const QString& hospNum)
{
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("Select Isnull(CardNumber,'') AS CardNumber From Patient_Data..tbMaster Where HospNum = ?"), 1,
        {hospNum.trimmed()});
    return !rs.isEmpty() && !rs.at(0, 0).toString().trimmed().isEmpty();
}

// Any open row counts, not only the first one returned; a Null status is not
// a revoked admission.
bool frmMasterSearch::Validate_PatientRegister_IN(const QString& hospNum)
{
    return hasOpenRow(QStringLiteral("select HospNum from patient_Data..tbpatient where "
                                     "COALESCE(Recordstatus, '') <> 'R' And HospNum = ? And DcrDate IS NULL"),
                      hospNum);
}

bool frmMasterSearch::Validate_PatientRegister_OUT(const QString& hospNum)
{
    return hasOpenRow(QStringLiteral("select HospNum from patient_Data..tboutpatient where "
                                     "COALESCE(OpdStatus, '') <> 'R' And HospNum = ? And DcrDate IS NULL"),
                      hospNum);
}

bool frmMasterSearch::hasOpenRow(const QString& sql, const QString& hospNum)
{
    return !ctx_.db().firstRows(sql, 1, {hospNum.trimmed()}).isEmpty();
}

bool frmMasterSearch::IsDeceased(const QString& hospNum)
{
    return !ctx_.db()
                .firstRows(QStringLiteral("SELECT Hospnum FROM PATIENT_DATA..tbPatient WHERE Hospnum = ? and "
                                          "ResultID = '4'"),
                           1, {hospNum})
                .isEmpty();
}

bool frmMasterSearch::commandStart()
{
    if (!runLeaveCheck())
        return false;
    SetupPatientGrid();
    if (txtName[0]->text().trimmed().isEmpty()) {
        ctx_.messages->critical(this, QStringLiteral("Please fill up the LastName!"), QString());
        if (isVisible())
            txtName[0]->setFocus();
        return false;
    }
    if (!Option1[0]->isChecked() && !Option1[1]->isChecked()) {
        ctx_.messages->critical(this, QStringLiteral("Please fill up the Gender!"), QString());
        return false;
    }
    return true;
}

void frmMasterSearch::vkCommand1_Click(int index)
{
    if (index == 0) {
        Search();
        return;
    }
    if (!commandStart())
        return;
    if (index == 1) {
        for (QLineEdit* b :
             {txtName[0], txtName[1], txtName[2], txtHospNum, txtBirthYear, txtAge[0], txtAge[1], txtAge[2]})
            b->clear();
        cboBirthMonth->setCurrentIndex(-1);
        cboBirthMonth->setEditText(QString());
        cboBirthDay->setCurrentIndex(-1);
        cboBirthDay->setEditText(QString());
        for (QRadioButton* o : {Option1[0], Option1[1], optAge[0], optAge[1]})
            o->setChecked(false);
        vkCommand1[0]->setEnabled(true);
        txtName[0]->setFocus();
    } else if (index == 3) {
        if (hits_) {
            const QString text =
                QStringLiteral("There is at least one record that matches your search criteria.\nYou can choose to use "
                               "that registration by double-click on the person's name on the list.\nAre you sure you "
                               "want to create a new hospital no. instead?");
            // Enter must not create a duplicate of a person just found.
            if (ctx_.messages->show(this, text, QStringLiteral("Verification"), ui::Icon::Warning,
                                    ui::Buttons::YesNoCancel, ui::Answer::Cancel) != ui::Answer::Yes)
                return;
        }
        newPersonHandOver();
    }
}

void frmMasterSearch::Search()
{
    if (!commandStart())
        return;
    Animation1->setVisible(true);
    vkCommand1[0]->setEnabled(true);
    vkCommand1[3]->setEnabled(true);
    int low = 0;
    int high = 0;
    if (optAge[0]->isChecked()) {
        low = high = ageValue(txtAge[0]);
    } else if (optAge[1]->isChecked()) {
        low = ageValue(txtAge[1]);
        high = ageValue(txtAge[2]);
    }
    QString hospNum;
    if (mode_ != QStringLiteral("Name")) {
        hospNum = txtHospNum->text();
        tabSearch->setCurrentIndex(1);
    }
    const QString birth =
        shared::ComposeDate(txtBirthYear->text(), cboBirthMonth->currentText(), cboBirthDay->currentText());
    lastSearchValues = {txtName[0]->text().trimmed(),
                        txtName[1]->text().trimmed(),
                        txtName[2]->text().trimmed(),
                        Sex.trimmed(),
                        hospNum.trimmed(),
                        birth.trimmed(),
                        low,
                        high};
    if (!ctx_.gFinderDialog)
        throw std::runtime_error("The patient finder is not connected.");
    QList<db::ProcArg> args;
    for (const QVariant& v : lastSearchValues)
        args.append(db::ProcArg(v));
    const db::Recordset rs = ctx_.gFinderDialog->PatientClass().ExecuteCommand(
        QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_MasterPatientSearch"), args);
    hits_ = false;
    if (rs.isEmpty()) {
        grdPatient->setEnabled(false);
    } else {
        grdPatient->setEnabled(true);
        if (grdPatient->isVisible() && isVisible())
            grdPatient->setFocus();
        hits_ = true;
    }
    grdPatient->setColumnCount(std::max(7, rs.fieldCount()));
    grdPatient->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < rs.fieldCount(); ++c)
            grdPatient->setItem(r, c, new QTableWidgetItem(rs.at(r, c).toString()));
    if (hits_)
        grdPatient->setCurrentCell(0, 0);
}

void frmMasterSearch::Option1_Click(int index)
{
    Option1[index]->setChecked(true);
    Option1[1 - index]->setChecked(false);
    const QString code = index == 0 ? QStringLiteral("M") : QStringLiteral("F");
    if (code == Sex)
        return;
    Sex = code;
    vkCommand1[0]->setEnabled(true);
    Search();
}

void frmMasterSearch::tabSearch_Click(int page)
{
    page_ = page;
    mode_ = page == 1 ? QStringLiteral("Number") : QStringLiteral("Name");
}

void frmMasterSearch::closeSearch()
{
    closed_ = true;
    done(QDialog::Accepted);
}

bool frmMasterSearch::loadPatientInfo()
{
    const QString number = txtHospNum->text().trimmed();
    if (CheckCardNumber(number)) {
        ctx_.patient.gSelectedHospNum = number;
        shared::LoadOldAccountBalance(ctx_, ctx_.patient.gSelectedHospNum);
        closeSearch();
        return true;
    }
    ctx_.messages->critical(this, QStringLiteral("Patient Card Does Not Exists!"), QStringLiteral("MESSAGE"));
    return false;
}

void frmMasterSearch::vkCommand3_Click()
{
    // A card that is not on file stops here, with the window still open.
    if (!loadPatientInfo())
        return;
    if (ctx_.flow.gOldBalanceAmount > core::Money()) {
        frmBalanceCheck balance(ctx_, parentWidget());
        balance.Load();
        ui::runModal(ctx_, balance);
        if (!ctx_.flow.gNewRegistration)
            return;
    }
    frmRegistration* r = registrationWindow ? registrationWindow() : nullptr;
    if (!r)
        return;
    r->Load();
    for (QWidget* f : std::initializer_list<QWidget*>{r->Frame3, r->Frame4, r->Frame5, r->Frame7, r->Frame8, r->Frame9})
        f->setEnabled(true);
    for (QLineEdit* b : {r->txtLastName, r->txtFirstName, r->txtMiddleName})
        b->setReadOnly(false);
    showRegistration(*r);
}

void frmMasterSearch::vkCommand2_Click()
{
    // The hospital number column, whatever ReturnColumn says.
    QTableWidgetItem* hosp = grdPatient->currentRow() >= 0 ? grdPatient->item(grdPatient->currentRow(), 3) : nullptr;
    ctx_.patient.gSelectedHospNum = hosp ? hosp->text() : QString();
    closeSearch();
    frmClinicalInfo info(ctx_, parentWidget());
    info.Load();
    info.txtHospNum->setText(ctx_.patient.gSelectedHospNum);
    ui::runModal(ctx_, info);
}

void frmMasterSearch::cmdClose_Click()
{
    ctx_.flow.gSearchByHospNum = false;
    closed_ = true;
    done(QDialog::Rejected);
}

void frmMasterSearch::reject()
{
    ui::guarded(ctx_, this, QStringLiteral("close the search"), [this] { cmdClose_Click(); });
}

void frmMasterSearch::prepareRegistration(frmRegistration& r)
{
    for (QWidget* f : std::initializer_list<QWidget*>{r.Frame3, r.Frame4, r.Frame5, r.Frame7, r.Frame8, r.Frame9})
        f->setEnabled(true);
    for (QLineEdit* b : {r.txtLastName, r.txtFirstName, r.txtMiddleName})
        b->setReadOnly(false);
    r.txtHemoRegister->setText(QStringLiteral("Y"));
    r.lblStatus->setText(QStringLiteral("NEW"));
}

// The admission date and time the registration opens with: the server's clock now.
void frmMasterSearch::showServerNow(frmRegistration& r)
{
    shared::LoadServerDate(ctx_);
    const QDateTime now = ctx_.session.gServerDateTime;
    r.dtAdmDate->setDate(now.date());
    r.txtTimeManual->setText(now.toString(QStringLiteral("hh:mm:ss AP")));
}

// "Personal" as a click selects it: the account is the hospital-number box's (the
// new number's marker on the new-person road), so the save never stores an empty one.
void frmMasterSearch::selectPersonalPlan(frmRegistration& r)
{
    r.optHospPlan[0]->setChecked(true);
    r.optHospPlan_Click(0);
}

void frmMasterSearch::showRegistration(frmRegistration& r)
{
    r.setModal(true);
    ui::runModal(ctx_, r);
}

void frmMasterSearch::newPersonHandOver()
{
    const bool male = Option1[0]->isChecked();
    const QString names[3] = {txtName[0]->text(), txtName[1]->text(), txtName[2]->text()};
    closeSearch();
    frmRegistration* r = registrationWindow ? registrationWindow() : nullptr;
    if (!r)
        return;
    r->Load();
    r->txtHospNum->setText(kAutoMarker);
    r->txtIDNum->setText(kAutoMarker);
    r->txtHemoNum->setText(kAutoMarker);
    r->txtLastName->setText(names[0]);
    r->txtFirstName->setText(names[1]);
    r->txtMiddleName->setText(names[2]);
    showServerNow(*r);
    (male ? r->optMale : r->optFemale)->setChecked(true);
    selectPersonalPlan(*r);
    prepareRegistration(*r);
    showRegistration(*r);
}

void frmMasterSearch::grdPatient_DblClick()
{
    hitHandOver();
}

void frmMasterSearch::hitHandOver()
{
    if (!runLeaveCheck())
        return;
    const int row = grdPatient->currentRow();
    auto cellText = [this, row](int column) {
        QTableWidgetItem* item = row >= 0 ? grdPatient->item(row, column) : nullptr;
        return item ? item->text() : QString();
    };
    core::SelectedPatient& p = ctx_.patient;
    p.gSelectedHospNum = cellText(3);
    const QString last = cellText(0);
    const QString first = cellText(1);
    const QString middle = cellText(2);
    const bool male = Option1[0]->isChecked();

    if (!p.gSelectedHospNum.isEmpty() && IsDeceased(p.gSelectedHospNum)) {
        frmMessage notice(ctx_, this);
        notice.lblPatientName->setText(last + QStringLiteral(" , ") + first + QStringLiteral(" ") + middle.left(1));
        ui::runModal(ctx_, notice);
        return;
    }
    if (!p.gSelectedHospNum.isEmpty() &&
        (Validate_PatientRegister_IN(p.gSelectedHospNum) || Validate_PatientRegister_OUT(p.gSelectedHospNum))) {
        ctx_.messages->show(this,
                            QStringLiteral("This patient is already register please verify at the list of patient "),
                            QStringLiteral("Information"), ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    if (cellText(ReturnColumn).trimmed().isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("You must choose a name from the list"),
                            QStringLiteral("Notification"), ui::Icon::None, ui::Buttons::Ok);
        return;
    }
    p.gSelectedHospNum = cellText(3);
    shared::LoadOldAccountBalance(ctx_, p.gSelectedHospNum);
    closeSearch();
    bool throughDialog = false;
    if (ctx_.flow.gOldBalanceAmount > core::Money()) {
        frmBalanceCheck balance(ctx_, parentWidget());
        balance.Load();
        ui::runModal(ctx_, balance);
        if (!ctx_.flow.gNewRegistration)
            return;
        throughDialog = true;
    }
    const db::Recordset rs = ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"),
                                                     QStringLiteral("sp_Adm_LoadPatient"), {p.gSelectedHospNum});
    auto field = [&rs](const char* name) {
        return rs.isEmpty() || !rs.hasField(QString::fromLatin1(name))
                   ? QString()
                   : rs.at(0, QString::fromLatin1(name)).toString().trimmed();
    };
    const QString birth = field("BirthDate");
    const QDate birthDate = QDate::fromString(birth.left(10), Qt::ISODate).isValid()
                                ? QDate::fromString(birth.left(10), Qt::ISODate)
                                : QDate::fromString(birth.left(10), QStringLiteral("MM/dd/yyyy"));

    frmRegistration* r = registrationWindow ? registrationWindow() : nullptr;
    if (!r)
        return;
    r->Load();
    r->txtHospNum->setText(p.gSelectedHospNum);
    r->txtIDNum->setText(kAutoMarker);
    r->txtHemoNum->setText(kAutoMarker);
    r->txtLastName->setText(last);
    r->txtFirstName->setText(first);
    r->txtMiddleName->setText(middle);
    const QString birthText = birthDate.isValid() ? birthDate.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    r->txtBirthDate->setText(birthText.isEmpty() ? shared::kEmptyDateMask : birthText);
    r->txtAge->setText(birthDate.isValid() ? QString::number(shared::ComputeAge(ctx_, birthText)) : QString());
    r->txtBirthPlace->setText(field("BirthPlace"));
    r->txtZipCode->setText(field("ZipCode"));
    r->txtZipCodeName4->setText(field("Town"));
    showServerNow(*r);
    if (!field("CivilStatus").isEmpty()) {
        const QString name = field("CivilStatusName");
        for (int i = 0; i < r->cboCivilStatus->count(); ++i) {
            const QString entry = r->cboCivilStatus->itemText(i);
            const QString standsFor = entry == QStringLiteral("Widow") ? QStringLiteral("WIDOW/ER") : entry;
            if (standsFor == name) {
                r->cboCivilStatus->setCurrentIndex(i);
                if (i != 3 && r->cboCivilStatus->isEditable())
                    r->cboCivilStatus->setEditText(name);
                break;
            }
        }
    }
    r->txtBarangay->setText(field("Barangay"));
    r->txtHouseStreet->setText(field("HouseStreet"));
    r->txtOccupation->setText(field("Occupation"));
    r->txtNationalityID->setText(field("NationalityID"));
    r->txtNationality->setText(field("NationalityName"));
    r->txtReligionID->setText(field("ReligionID"));
    r->txtReligion->setText(field("ReligionName"));
    if (throughDialog)
        r->txtPWDID->setText(field("pwdid"));
    // The save writes the person's contacts and disability card from these boxes: they
    // start from what the person has on record, so that registering keeps it.
    const db::Recordset onRecord = ctx_.db().query(
        QStringLiteral("Select Cellnum, Telnum, Email, PWDID from Patient_data..tbMaster where HospNum = ?"),
        {p.gSelectedHospNum});
    if (!onRecord.isEmpty()) {
        r->txtMobile->setText(onRecord.text(QStringLiteral("Cellnum")).trimmed());
        r->txtTelNum->setText(onRecord.text(QStringLiteral("Telnum")).trimmed());
        r->txtEmail->setText(onRecord.text(QStringLiteral("Email")).trimmed());
        if (!throughDialog)
            r->txtPWDID->setText(onRecord.text(QStringLiteral("PWDID")).trimmed());
    }
    (male ? r->optMale : r->optFemale)->setChecked(true);
    selectPersonalPlan(*r);
    prepareRegistration(*r);
    r->vkRevoke->setEnabled(false);
    ctx_.flow.gRegisterSelectedPatient = false;
    showRegistration(*r);
}

bool frmMasterSearch::leaveNameBox(int index)
{
    QLineEdit* box = txtName[index];
    box->setText(box->text().trimmed());
    if (index == 1)
        return true;
    QString name = box->text();
    const bool ok = shared::ValidateLastName(ctx_, name, index == 2, index == 0, this);
    return ok;
}

bool frmMasterSearch::leaveBirthYear()
{
    bool ok = false;
    const int year = txtBirthYear->text().trimmed().toInt(&ok);
    if (ok && year > QDate::currentDate().year()) {
        ctx_.messages->critical(this, QStringLiteral("Invalid year of birth..."), QString());
        return false;
    }
    return true;
}

void frmMasterSearch::armLeaveCheck(QWidget* box)
{
    if (!pending_.contains(box))
        pending_.append(box);
    quiet_->start();
}

bool frmMasterSearch::runLeaveCheck()
{
    quiet_->stop();
    while (!pending_.isEmpty()) {
        QPointer<QWidget> box = pending_.takeFirst();
        // A box the user went back to is checked when it is left again.
        if (!box || box->hasFocus() || closed_)
            continue;
        bool ok = true;
        if (box == txtBirthYear)
            ok = leaveBirthYear();
        for (int i = 0; i < 3; ++i)
            if (box == txtName[i])
                ok = leaveNameBox(i);
        if (!ok) {
            pending_.clear();
            if (box && isVisible())
                box->setFocus();
            return false;
        }
    }
    return true;
}

void frmMasterSearch::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !closed_) {
        SetupPatientGrid();
        if (!pending_.isEmpty())
            quiet_->start();
    }
}

bool frmMasterSearch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!pending_.isEmpty() &&
        (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease))
        quiet_->start(); // the user is still at work: the question waits
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape) {
            ui::guarded(ctx_, this, QStringLiteral("close the search"), [this] { cmdClose_Click(); });
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == grdPatient) {
                ui::guarded(ctx_, this, QStringLiteral("register the patient"), [this] { hitHandOver(); });
                return true;
            }
            // Enter goes on to the control; the focus then moves to the next one.
            QPointer<frmMasterSearch> self(this);
            QTimer::singleShot(0, this, [self] {
                if (self && !self->closed_)
                    self->focusNextChild();
            });
        }
    }
    // A box left for another control of this window (not for a window it opened) is checked.
    if (type == QEvent::FocusOut && !closed_ && isVisible()) {
        QWidget* next = QApplication::focusWidget();
        const bool checked =
            watched == txtName[0] || watched == txtName[1] || watched == txtName[2] || watched == txtBirthYear;
        if (checked && next && next != cmdClose && next->window() == this)
            armLeaveCheck(static_cast<QWidget*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registration
