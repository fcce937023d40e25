#include "assessment/frmOutpatient.h"

#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "shared/ProcedureBuilders.h"
#include "shared/clsOutpatientSearch.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportFrame.h"
#include "ui/BoundGrid.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/WindowFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace assessment {

namespace {

const QString kCaption = QStringLiteral("Process Paid Request");
const QString kDigits = QStringLiteral("1234567890.+");
const QString kNoDepartmentText = QStringLiteral("Enter the department of the exam %1.");
// Numbers already standing in the charging rows that the draw passes over before it gives up.
constexpr int kMaxDraws = 1000;

QString money(const core::Money& m)
{
    return m.format(QStringLiteral("0.00"));
}

QString dateText(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime d = db::toDateTime(v);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : v.toString();
}

// House and street, barangay (each with its ", " only when not empty), town, ", " and province.
QString addressOf(const QString& street, const QString& barangay, const QString& town, const QString& province,
                  bool townAlways)
{
    QString out;
    if (!street.isEmpty())
        out += street + QStringLiteral(", ");
    if (!barangay.isEmpty())
        out += barangay + QStringLiteral(", ");
    if (townAlways || !town.isEmpty())
        out += town + QStringLiteral(", ");
    return out + province;
}

int civilPosition(const QString& code)
{
    bool ok = false;
    const int n = code.trimmed().toInt(&ok);
    return ok ? n : 1;
}

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

QLineEdit* lockedBox(QWidget* parent, int maxLength = 0)
{
    auto* b = new QLineEdit(parent);
    b->setReadOnly(true);
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

} // namespace

frmOutpatient::frmOutpatient(core::AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmOutpatient"));
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* names = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto* namesLayout = new QGridLayout(names);
    txtSname = new QLineEdit(names);
    txtSname->setMaxLength(30);
    txtFname = lockedBox(names, 30);
    txtMname = lockedBox(names, 30);
    const QList<std::pair<const char*, QLineEdit*>> nameBoxes = {
        {"Last Name", txtSname}, {"First Name", txtFname}, {"Middle Name", txtMname}};
    for (int i = 0; i < nameBoxes.size(); ++i) {
        namesLayout->addWidget(new QLabel(QString::fromLatin1(nameBoxes[i].first), names), 0, i);
        namesLayout->addWidget(nameBoxes[i].second, 1, i);
    }
    components::KeyPressFilter::install(txtSname, [](int key) { return components::KeyFilter().AllUppers(key); });
    connect(txtSname, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });

    auto* personal = new QGroupBox(QStringLiteral("Personal Information"), this);
    auto* personalLayout = new QGridLayout(personal);
    cmbCivilStatus = new QComboBox(personal);
    cmbCivilStatus->addItems({QStringLiteral("Child"), QStringLiteral("Single"), QStringLiteral("Married"),
                              QStringLiteral("Widow(er)"), QStringLiteral("Separated"), QStringLiteral("Divorced")});
    cmbCivilStatus->setEnabled(false);
    cmbSex = new QComboBox(personal);
    cmbSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    cmbSex->setEnabled(false);
    txtBirth = lockedBox(personal);
    txtAge = lockedBox(personal);
    txtAddress = lockedBox(personal);
    personalLayout->addWidget(new QLabel(QStringLiteral("Civil Status"), personal), 0, 0);
    personalLayout->addWidget(cmbCivilStatus, 0, 1);
    personalLayout->addWidget(new QLabel(QStringLiteral("Sex"), personal), 0, 2);
    personalLayout->addWidget(cmbSex, 0, 3);
    personalLayout->addWidget(new QLabel(QStringLiteral("Birth Date"), personal), 1, 0);
    personalLayout->addWidget(txtBirth, 1, 1);
    personalLayout->addWidget(new QLabel(QStringLiteral("Age"), personal), 1, 2);
    personalLayout->addWidget(txtAge, 1, 3);
    personalLayout->addWidget(new QLabel(QStringLiteral("Address"), personal), 2, 0);
    personalLayout->addWidget(txtAddress, 2, 1, 1, 3);

    auto* admission = new QGroupBox(QStringLiteral("Admission Information"), this);
    auto* admissionLayout = new QGridLayout(admission);
    txtAdmNo = lockedBox(admission, 20);
    txtHospNo = lockedBox(admission, 15);
    txtAdmDate = lockedBox(admission, 10);
    txtRoomNo = lockedBox(admission);
    txtDoctorID = new QLineEdit(admission);
    txtDoctor = lockedBox(admission);
    lblORNum = new QLabel(QStringLiteral("O.R. Num:"), admission);
    txtORNum = lockedBox(admission, 10);
    lblORNum->hide();
    txtORNum->hide();
    const QList<std::pair<const char*, QLineEdit*>> admissionBoxes = {{"Admission No.", txtAdmNo},
                                                                      {"Hospital No.", txtHospNo},
                                                                      {"Admission Date", txtAdmDate},
                                                                      {"Room No.", txtRoomNo}};
    for (int i = 0; i < admissionBoxes.size(); ++i) {
        admissionLayout->addWidget(new QLabel(QString::fromLatin1(admissionBoxes[i].first), admission), i / 2,
                                   (i % 2) * 2);
        admissionLayout->addWidget(admissionBoxes[i].second, i / 2, (i % 2) * 2 + 1);
    }
    admissionLayout->addWidget(new QLabel(QStringLiteral("Attending Doctor"), admission), 2, 0);
    admissionLayout->addWidget(txtDoctorID, 2, 1);
    admissionLayout->addWidget(txtDoctor, 2, 2, 1, 2);
    admissionLayout->addWidget(lblORNum, 3, 0);
    admissionLayout->addWidget(txtORNum, 3, 1);
    connect(txtDoctorID, &QLineEdit::returnPressed, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("find the doctor"), [this] { txtDoctorID_Enter(); }); });

    auto* exams = new QGroupBox(QStringLiteral("Examinations"), this);
    auto* examsLayout = new QVBoxLayout(exams);
    grdTable = new QTableWidget(exams);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->setSelectionMode(QAbstractItemView::NoSelection);
    grdTable->verticalHeader()->hide();
    examsLayout->addWidget(grdTable);
    txtEntry = new QLineEdit(grdTable->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    txtEntry->setStyleSheet(QStringLiteral("background-color: cyan;"));
    txtEntry->hide();
    txtEntry->installEventFilter(this);
    components::KeyPressFilter::install(txtEntry, [this](int key) {
        if (key <= 32)
            return key;
        if (filter_[col_] == 1)
            return components::KeyFilter().AllUppers(key);
        if (filter_[col_] == 2)
            return kDigits.contains(QChar(key)) ? key : 0;
        return key;
    });
    connect(txtEntry, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (txtEntry->isVisible() || !txtEntry->isHidden())
            setCell(row_, col_, text);
    });
    connect(txtEntry, &QLineEdit::returnPressed, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("look the code up"), [this] { txtEntry_Enter(); }); });
    connect(grdTable, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (moving_ || row < 0 || column < 0)
            return;
        ui::guarded(ctx_, this, QStringLiteral("edit the exams"), [this, row, column] {
            hideEditor();
            EnterCell(row + 1, column == 0 ? 1 : column);
        });
    });

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("save the paid request"), [this] { cmdSave_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(names, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(personal, 1);
    middle->addWidget(admission, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(exams, 1);
    layout->addLayout(buttons);
    InitExamGrid();
}

// --- cells -------------------------------------------------------------------

QString frmOutpatient::cell(int row, int column) const
{
    return ui::cellText(grdTable, row - 1, column);
}

void frmOutpatient::setCell(int row, int column, const QString& text)
{
    if (row < 1)
        return;
    ensureRow(row);
    if (QTableWidgetItem* item = grdTable->item(row - 1, column))
        item->setText(text);
    else
        grdTable->setItem(row - 1, column, new QTableWidgetItem(text));
}

int frmOutpatient::dataRows() const
{
    return grdTable->rowCount();
}

void frmOutpatient::ensureRow(int row)
{
    if (row > grdTable->rowCount())
        grdTable->setRowCount(row);
}

// --- loading -----------------------------------------------------------------

void frmOutpatient::Form_Load()
{
    lblORNum->show();
    txtORNum->show();
    txtORNum->setText(orNumber_);
    if (patientType_ == QStringLiteral("C"))
        loadCashPatient();
    else if (patientType_ == QStringLiteral("I"))
        loadInPatient();
    else if (patientType_ == QStringLiteral("O"))
        loadOutPatient();
    InitExamGrid();
    if (cashPatient_)
        LoadCashExams();
}

void frmOutpatient::loadCashPatient()
{
    const db::Recordset rs = shared::spGlobalOutMaster(QStringLiteral("C"), idNumber_).execute(ctx_.db());
    if (rs.isEmpty())
        return;
    auto t = [&rs](const char* f) { return rs.text(QString::fromLatin1(f)); };
    txtSname->setText(t("LastName"));
    txtFname->setText(t("FirstName"));
    txtMname->setText(t("MiddleName"));
    cmbCivilStatus->setCurrentIndex(civilPosition(t("CivilStatus")));
    cmbSex->setCurrentIndex(t("Sex") == QStringLiteral("M") ? 0 : 1);
    txtBirth->setText(dateText(rs.value(QStringLiteral("BirthDate"))));
    txtAge->setText(t("Age"));
    txtAddress->setText(addressOf(t("HouseStreet"), t("Barangay"), t("Town"), t("Province"), false));
    txtAdmNo->setText(t("IdNum"));
    txtHospNo->setText(t("HospNum"));
    txtRoomNo->setText(t("RoomID"));
    txtAdmDate->setText(dateText(rs.value(QStringLiteral("AdmDate"))));
    txtDoctorID->setText(t("DoctorID"));
    txtDoctor->setText(t("DRFirstName") + QStringLiteral(" ") + t("DRLastName"));
    company_ = rs.value(QStringLiteral("AccountNum")).isNull() ? QString() : t("Company");
}

void frmOutpatient::loadInPatient()
{
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (!finder || !finder->ValidateAdmission(idNumber_, QString()))
        return;
    const components::FinderAdmission& a = finder->Admission();
    const components::FinderPatient& p = a.Patient;
    txtSname->setText(p.LastName);
    txtFname->setText(p.FirstName);
    txtMname->setText(p.MiddleName);
    cmbCivilStatus->setCurrentIndex(civilPosition(p.CivilStatus.CivilStatusID));
    cmbSex->setCurrentIndex(p.Sex == QStringLiteral("M") ? 0 : 1);
    txtBirth->setText(dateText(p.BirthDate));
    txtAge->setText(a.Age.toString());
    txtAddress->setText(addressOf(p.Address.HouseStreet, p.Address.Barangay, p.Address.Town, p.Address.Province, true));
    txtAdmNo->setText(a.IDNumber);
    txtHospNo->setText(a.HospitalNumber);
    txtRoomNo->setText(a.Room.text);
    txtAdmDate->setText(a.AdmissionDate.isValid() ? a.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    txtDoctorID->setText(a.AttendingDoctor1.DoctorID);
    txtDoctor->setText(a.AttendingDoctor1.FirstName + QStringLiteral(" ") + a.AttendingDoctor1.LastName);
}

void frmOutpatient::loadOutPatient()
{
    shared::clsOutpatientSearch search(ctx_);
    if (!search.ValidatePatient(idNumber_, this))
        return;
    txtSname->setText(search.LastName());
    txtFname->setText(search.FirstName());
    txtMname->setText(search.MiddleName());
    cmbCivilStatus->setCurrentIndex(civilPosition(search.CivilStatus()));
    cmbSex->setCurrentIndex(search.Sex() == QStringLiteral("M") ? 0 : 1);
    txtBirth->setText(search.BirthDate());
    txtAge->setText(search.Age());
    txtAddress->setText(addressOf(search.HouseStreet(), search.Barangay(), search.Town(), search.Province(), true));
    txtAdmNo->setText(search.IDNumber());
    txtHospNo->setText(search.HospitalNumber());
    txtRoomNo->setText(QStringLiteral("OPD"));
    txtAdmDate->setText(search.AdmDate());
}

void frmOutpatient::InitExamGrid()
{
    for (int c = 0; c < 7; ++c) {
        locked_[c] = lookup_[c] = false;
        filter_[c] = 0;
    }
    hideEditor();
    moving_ = true;
    grdTable->clear();
    grdTable->setColumnCount(7);
    grdTable->setRowCount(1);
    grdTable->setHorizontalHeaderLabels({QString(), QStringLiteral("Department"), QStringLiteral("Code"),
                                         QStringLiteral("Exam"), QStringLiteral("Price"), QStringLiteral("Quantity"),
                                         QStringLiteral("Amount")});
    const int widths[] = {200, 1000, 1000, 3000, 1000, 1000, 1000};
    for (int c = 0; c < 7; ++c)
        grdTable->setColumnWidth(c, ui::twipsToPixels(widths[c]));
    moving_ = false;
    lookup_[2] = true;
    locked_[3] = locked_[4] = locked_[6] = true;
    filter_[1] = filter_[2] = 1;
    filter_[4] = filter_[5] = 2;
    row_ = 1;
    col_ = 1;
}

void frmOutpatient::LoadCashExams()
{
    const db::Recordset rs = shared::spKidneyCashExams(ctx_, orNumber_).execute(ctx_.db());
    if (rs.isEmpty())
        return;
    int row = 1;
    for (int i = 0; i < rs.recordCount(); ++i, ++row) {
        ensureRow(row);
        const QString dept = rs.at(i, QStringLiteral("RevenueID")).toString();
        const QVariant q = rs.at(i, QStringLiteral("Quantity"));
        const QVariant a = rs.at(i, QStringLiteral("Amount"));
        core::Money quantity = q.isNull() ? core::Money::fromRaw(core::Money::kScale)
                                          : core::Money::fromVariant(q).value_or(core::Money());
        if (quantity == core::Money())
            quantity = core::Money::fromRaw(core::Money::kScale);
        const core::Money amount = a.isNull() ? core::Money() : core::Money::fromVariant(a).value_or(core::Money());
        const double price = amount.toString().toDouble() / quantity.toString().toDouble();
        const bool doctor = dept == QStringLiteral("MD");
        setCell(row, 1, dept);
        setCell(row, 2, rs.at(i, QStringLiteral("Code")).toString());
        setCell(row, 3, rs.at(i, QStringLiteral("Description")).toString());
        setCell(row, 4, doctor ? QString() : QString::number(price, 'f', 2));
        setCell(row, 5, doctor ? QString() : money(quantity));
        setCell(row, 6, money(amount));
        if (row == grdTable->rowCount())
            grdTable->setRowCount(row + 1);
    }
    grdTable->setEnabled(false);
}

// --- the cell editor -----------------------------------------------------------

void frmOutpatient::moveTo(int row, int column)
{
    ensureRow(row);
    hideEditor();
    moving_ = true;
    grdTable->setCurrentCell(row - 1, column);
    moving_ = false;
    EnterCell(row, column);
}

void frmOutpatient::EnterCell(int row, int column)
{
    row_ = row;
    col_ = column;
    if (column == 1) {
        setCell(row, 1, ctx_.station.gStationSectionId);
        if (!ctx_.station.gTypedDeptColumn) {
            NextEntryCell();
            return;
        }
    }
    if (!locked_[column])
        showEditor();
}

void frmOutpatient::showEditor()
{
    const QRect r = grdTable->visualRect(grdTable->model()->index(row_ - 1, col_));
    txtEntry->blockSignals(true);
    txtEntry->setText(cell(row_, col_));
    txtEntry->blockSignals(false);
    txtEntry->setGeometry(r);
    txtEntry->show();
    txtEntry->setFocus();
}

void frmOutpatient::hideEditor()
{
    txtEntry->hide();
}

void frmOutpatient::NextEntryCell()
{
    for (int c = col_ + 1; c <= 6; ++c)
        if (!locked_[c]) {
            moveTo(row_, c);
            return;
        }
    if (row_ == grdTable->rowCount())
        grdTable->setRowCount(row_ + 1);
    int first = 1;
    while (first <= 6 && locked_[first])
        ++first;
    moveTo(row_ + 1, first);
}

bool frmOutpatient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        txtEntry_Escape();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmOutpatient::txtEntry_Escape()
{
    hideEditor();
}

void frmOutpatient::txtEntry_Enter()
{
    const int row = row_;
    switch (col_) {
    case 1: {
        const QString allowed = QStringLiteral("[") + ctx_.station.gStationSectionId + QStringLiteral("][MD]");
        if (!allowed.contains(QStringLiteral("[") + cell(row, 1) + QStringLiteral("]"), Qt::CaseInsensitive)) {
            ctx_.messages->show(this, QStringLiteral("Invalid Department Code"), QString(), ui::Icon::Warning,
                                ui::Buttons::Ok);
            moveTo(row, 1);
            return;
        }
        break;
    }
    case 5:
        ComputeRowAmount();
        break;
    case 6:
        setCell(row, 6, money(ui::leadingNumber(cell(row, 6))));
        break;
    default:
        break;
    }
    if (col_ == 2) {
        LookupRowCode(cell(row, 2), cell(row, 1));
        return;
    }
    hideEditor();
    NextEntryCell();
}

void frmOutpatient::ComputeRowAmount()
{
    setCell(row_, 6, money(ui::leadingNumber(cell(row_, 4)) * ui::leadingNumber(cell(row_, 5))));
}

void frmOutpatient::LookupRowCode(const QString& code, const QString& department)
{
    if (department == ctx_.station.gStationSectionId) {
        if (LookupSectionExam(code)) {
            hideEditor();
            NextEntryCell();
        } else {
            ctx_.messages->show(this, QStringLiteral("Invalid Code"), QString(), ui::Icon::None, ui::Buttons::Ok);
        }
    } else if (department == QStringLiteral("MD")) {
        if (!LookupDoctorFee(code)) {
            ctx_.messages->show(this, QStringLiteral("Invalid Code."), QString(), ui::Icon::Warning, ui::Buttons::Ok);
            return;
        }
        locked_[4] = locked_[5] = true;
        locked_[6] = false;
        hideEditor();
        NextEntryCell();
        locked_[4] = locked_[6] = true;
        locked_[5] = false;
    }
}

bool frmOutpatient::LookupSectionExam(QString code)
{
    components::CodeDialog* codes = ctx_.gCodeDialog;
    if (!codes)
        return false;
    for (int attempt = 0;; ++attempt) {
        try {
            codes->OtherSectionID = ctx_.station.gStationSectionId;
            if (!codes->SearchListing(code, 21))
                return false;
            const auto& item = codes->OtherRevenueRecord();
            if (IsCodeInOtherRow(row_, item.ResultCode)) {
                ctx_.messages->show(this, QStringLiteral("Exam already selected."), QStringLiteral("Assessment"),
                                    ui::Icon::Warning, ui::Buttons::Ok);
                hideEditor();
                setCell(row_, 2, QString());
                EnterCell(row_, 2);
                return false;
            }
            setCell(row_, 2, item.ResultCode);
            setCell(row_, 3, item.OtherRevenue);
            setCell(row_, 4, money(item.RateA));
            return true;
        } catch (const std::exception&) {
            // A failed search is tried once more without a search text.
            if (attempt == 0) {
                code.clear();
                continue;
            }
            ctx_.messages->show(this, QStringLiteral("Unknown error occurred."), QString(), ui::Icon::None,
                                ui::Buttons::Ok);
            return false;
        }
    }
}

bool frmOutpatient::LookupDoctorFee(const QString& code)
{
    components::CodeDialog* codes = ctx_.gCodeDialog;
    if (!codes || !codes->SearchListing(code, 1))
        return false;
    const auto& d = codes->DoctorRecord();
    setCell(row_, 2, d.ResultCode);
    setCell(row_, 3, QStringLiteral("(PF) DR. ") + d.LastName + QStringLiteral(", ") + d.FirstName);
    setCell(row_, 5, QString());
    setCell(row_, 4, QString());
    setCell(row_, 6, QString());
    return true;
}

bool frmOutpatient::IsCodeInOtherRow(int row, const QString& code) const
{
    if (code.isEmpty())
        return false;
    for (int r = 1; r <= dataRows(); ++r)
        if (r != row && cell(r, 2) == code)
            return true;
    return false;
}

void frmOutpatient::txtDoctorID_Enter()
{
    components::CodeDialog* codes = ctx_.gCodeDialog;
    if (!codes || !codes->SearchListing(QString(), 1))
        return;
    const auto& d = codes->DoctorRecord();
    txtDoctorID->setText(d.ResultCode);
    txtDoctor->setText(d.FirstName + QStringLiteral(" ") + d.LastName);
    grdTable->setFocus();
}

// --- saving ---------------------------------------------------------------------

bool frmOutpatient::checkRows()
{
    for (int r = 1; r <= dataRows(); ++r) {
        const QString dept = cell(r, 1);
        const QString code = cell(r, 2);
        // A code without a department would be skipped by the save while it reports success.
        if (dept.trimmed().isEmpty() && !code.trimmed().isEmpty()) {
            ctx_.messages->show(this, kNoDepartmentText.arg(code), QString(), ui::Icon::None, ui::Buttons::Ok);
            moveTo(r, 1);
            return false;
        }
        if (!dept.isEmpty() && ui::leadingNumber(cell(r, 6)) == core::Money()) {
            ctx_.messages->show(this, QStringLiteral("Enter the quantity for the exam ") + code + QStringLiteral("."),
                                QString(), ui::Icon::None, ui::Buttons::Ok);
            moveTo(r, 1);
            return false;
        }
    }
    return true;
}

QString frmOutpatient::writeRows(bool dump)
{
    db::Connection& c = ctx_.db();
    const QString employee = shared::SignedInEmployeeCode(ctx_);
    // The slip counter, the requests, the charges or cashier updates and the slip
    // dump stand or fall together.
    auto tx = c.transaction(db::TransactionMode::Immediate);
    QString drawn;
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws)
            throw db::Error(QStringLiteral("draw the slip number"), QStringLiteral("STATION..tbKidneySlip"),
                            QStringLiteral("%1 numbers in a row are taken already").arg(kMaxDraws));
        drawn = shared::NextKidneySlipNumber(ctx_);
        if (c.firstRows(QStringLiteral("SELECT RefNum FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ?"), 1, {drawn})
                .isEmpty())
            break;
    }
    const QString slip = cashPatient_ ? txtORNum->text() : drawn;
    for (int r = 1; r <= dataRows(); ++r) {
        const QString dept = cell(r, 1);
        if (dept.trimmed().isEmpty())
            continue;
        const QString code = cell(r, 2);
        shared::spKidneySaveRequest(ctx_, txtHospNo->text(), txtAdmNo->text(), slip, code, cell(r, 5), cell(r, 6),
                                    QStringLiteral("O"), txtDoctorID->text(), txtRoomNo->text(), dept)
            .execute(c);
        if (cashPatient_)
            shared::spGlobalCashUpdate(txtORNum->text(), dept, code, QStringLiteral("Y")).execute(c);
        else
            shared::spGlobalSaveCharges(ctx_, QStringLiteral("O"), txtAdmNo->text(), txtHospNo->text(), slip, dept,
                                        code, cell(r, 5), cell(r, 6), txtDoctorID->text(), txtRoomNo->text())
                .execute(c);
    }
    if (dump) {
        // Only this slip's lines stand under the employee when it prints.
        c.execute(QStringLiteral("DELETE FROM REPORTS..tbChargeSlipDump WHERE UserID = ?"), {employee});
        for (int r = 1; r <= dataRows(); ++r)
            if (!cell(r, 2).isEmpty())
                c.callProcedure(QStringLiteral("REPORTS"), QStringLiteral("spGlobal_DumpChargeSlip"),
                                {cell(r, 2), cell(r, 3), cell(r, 5), cell(r, 4), cell(r, 6), employee});
    }
    tx.commit();
    return slip;
}

bool frmOutpatient::SavePaidRequest(QString& slip)
{
    if (!checkRows())
        return false;
    BusyCursor busy;
    slip = writeRows(false);
    return true;
}

void frmOutpatient::SaveChargeSlips()
{
    if (checkRows()) {
        QString slip;
        {
            BusyCursor busy;
            shared::EmptyPrintHook();
            slip = writeRows(true);
        }
        PrintChargeSlip(slip);
        txtSname->clear();
    }
    close();
}

void frmOutpatient::PrintChargeSlip(const QString& slip)
{
    shared::reports::Report& report =
        shared::OpenReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\ChargeSlip.rpt")));
    // The slip's lines are the dump rows in REPORTS; the other tables keep their stores.
    for (shared::reports::ReportTable& t : report.Tables)
        if (t.name.compare(QStringLiteral("Lines"), Qt::CaseInsensitive) == 0)
            shared::SetReportTableLogon(ctx_, t, QStringLiteral("REPORTS"));
    const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("TITLE"), ctx_.station.gStationName.toUpper() + QStringLiteral(" CC. NO. ") + slip},
        {QStringLiteral("PATIENT"), txtSname->text() + QStringLiteral(", ") + txtFname->text()},
        {QStringLiteral("COMPANY"), company_},
        {QStringLiteral("ADMNO"), QStringLiteral("ADM. NO. #") + txtAdmNo->text()},
        {QStringLiteral("ISSUER"), shared::ReportEmployeeName(ctx_)},
        {QStringLiteral("REMARKS"), QString()},
        {QStringLiteral("USERID"), shared::SignedInEmployeeCode(ctx_)},
        {QStringLiteral("CHARGEDATE"), ctx_.session.gServerDateTime.toString(QStringLiteral("MM/dd/yyyy"))}};
    for (const auto& [name, value] : values)
        report.setParameter(name, value);
    shared::PrintCurrentReport(ctx_);
}

void frmOutpatient::ClearPaidRequest()
{
    for (QLineEdit* b : {txtAddress, txtAdmDate, txtAdmNo, txtAge, txtBirth, txtDoctor, txtDoctorID, txtFname,
                         txtHospNo, txtMname, txtRoomNo, txtSname})
        b->clear();
    InitExamGrid();
}

void frmOutpatient::cmdSave_Click()
{
    QString slip;
    if (SavePaidRequest(slip)) {
        txtSname->clear();
        close();
    }
}

void frmOutpatient::cmdClose_Click()
{
    // Answered No, the window stays as it was: a cash patient's paid rows stay locked.
    const bool wasEnabled = grdTable->isEnabled();
    grdTable->setEnabled(true);
    if (!close())
        grdTable->setEnabled(wasEnabled);
}

void frmOutpatient::closeEvent(QCloseEvent* event)
{
    if (!txtSname->text().isEmpty() &&
        !ctx_.messages->askYesNo(this, QStringLiteral("Abandon current entry?"), kCaption, ui::Icon::Question)) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmOutpatient::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWidget* frame = parentWidget(); frame && frame->parentWidget())
        frame->move(0, 0);
}

} // namespace assessment
