#include "shared/clsOutpatientSearch.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shared {

namespace {

db::Recordset registeredOpd(core::AppContext& ctx, const QString& current, const QString& type, const QString& text)
{
    return ctx.db().callProcedure(QStringLiteral("BILLING"), QStringLiteral("spGlobal_RegisteredOPD"),
                                  {current, type, text});
}

QString dateText(const QVariant& v)
{
    return v.isNull() ? QString() : db::toDateTime(v).toString(QStringLiteral("MM/dd/yyyy"));
}

QString timeText(const QVariant& v)
{
    return v.isNull() ? QString() : db::toDateTime(v).toString(QStringLiteral("hh:mmAP"));
}

} // namespace

bool clsOutpatientSearch::ValidatePatient(const QString& text, QWidget* parent)
{
    db::Recordset rs = registeredOpd(ctx_, QStringLiteral("0"), QStringLiteral("1"), text);
    if (rs.recordCount() != 1) {
        frmRegisteredOPD picker(ctx_, parent);
        picker.PatientRecord = text;
        picker.Form_Load();
        ui::runModal(ctx_, picker);
        if (!picker.Valid())
            return false;
        rs = registeredOpd(ctx_, QStringLiteral("0"), QStringLiteral("1"), picker.ResultCode());
        if (rs.isEmpty())
            return false; // the chosen visit is gone: nothing changes
    }
    rs.moveFirst();
    fill(rs);
    return true;
}

void clsOutpatientSearch::fill(const db::Recordset& rs)
{
    IDNumber_ = rs.text(QStringLiteral("IdNum"));
    HospitalNumber_ = rs.text(QStringLiteral("HospNum"));
    LastName_ = rs.text(QStringLiteral("LastName"));
    FirstName_ = rs.text(QStringLiteral("FirstName"));
    MiddleName_ = rs.text(QStringLiteral("MiddleName"));
    AccountNum_ = rs.text(QStringLiteral("AccountNum"));
    Company_ = rs.text(QStringLiteral("Company"));
    AdmDate_ = dateText(rs.value(QStringLiteral("AdmDate")));
    AdmTime_ = timeText(rs.value(QStringLiteral("AdmDate")));
    DcrDate_ = dateText(rs.value(QStringLiteral("DcrDate")));
    DcrTime_ = timeText(rs.value(QStringLiteral("DcrDate")));
    BillingDate_ = dateText(rs.value(QStringLiteral("BillingDate")));
    Sex_ = rs.text(QStringLiteral("Sex"));
    const QVariant birth = rs.value(QStringLiteral("BirthDate"));
    BirthDate_ = birth.typeId() == QMetaType::QDate ? birth.toDate().toString(Qt::ISODate)
                                                    : rs.text(QStringLiteral("BirthDate"));
    Age_ = rs.text(QStringLiteral("Age"));
    HouseStreet_ = rs.text(QStringLiteral("HouseStreet"));
    Barangay_ = rs.text(QStringLiteral("Barangay"));
    Town_ = rs.text(QStringLiteral("Town"));
    Province_ = rs.text(QStringLiteral("Province"));
    CivilStatus_ = rs.text(QStringLiteral("CivilStatus"));
    if (CivilStatus_.isEmpty())
        CivilStatus_ = QStringLiteral("1");
}

// --- frmRegisteredOPD -----------------------------------------------------------------

frmRegisteredOPD::frmRegisteredOPD(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Registered Outpatients"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Registered Outpatients"), this);
    heading->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; padding: 4px;"));
    layout->addWidget(heading);
    auto* search = new QHBoxLayout;
    cmbSearch = new QComboBox(this);
    txtSearch = new QLineEdit(this);
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);
    layout->addLayout(search);
    auto* frame = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    grdTable = new QTableWidget(frame);
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->verticalHeader()->hide();
    frameLayout->addWidget(grdTable);
    layout->addWidget(frame, 1);
    auto* bottom = new QHBoxLayout;
    chkCurrent = new QCheckBox(QStringLiteral("Current Registration Only"), this);
    chkCurrent->setChecked(true);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    bottom->addWidget(chkCurrent);
    bottom->addStretch();
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);
    resize(760, 420);

    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString upper = t.toUpper();
        if (upper != t) {
            const int pos = txtSearch->cursorPosition();
            txtSearch->setText(upper);
            txtSearch->setCursorPosition(pos);
        }
    });
    ui::connectGuarded(ctx_, txtSearch, &QLineEdit::returnPressed, this, QStringLiteral("search the outpatients"),
                       [this] { LoadRegisteredOutpatients(); });
    ui::connectGuarded(ctx_, chkCurrent, &QCheckBox::toggled, this, QStringLiteral("search the outpatients"),
                       [this] { LoadRegisteredOutpatients(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(grdTable, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    txtSearch->installEventFilter(this);
    grdTable->installEventFilter(this);
}

void frmRegisteredOPD::Form_Load()
{
    ResultCode_.clear();
    Valid_ = false;
    {
        const QSignalBlocker block(cmbSearch);
        cmbSearch->clear();
        cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
        cmbSearch->setCurrentIndex(0);
    }
    txtSearch->setText(PatientRecord);
    ui::guarded(ctx_, this, QStringLiteral("search the outpatients"), [this] { LoadRegisteredOutpatients(); });
    txtSearch->setFocus();
}

void frmRegisteredOPD::SetupOutpatientGrid()
{
    grdTable->setColumnCount(6);
    grdTable->setHorizontalHeaderLabels({QString(), QStringLiteral("Adm #"), QStringLiteral("Last Name"),
                                         QStringLiteral("First Name"), QStringLiteral("Middle Name"),
                                         QStringLiteral("Adm. Date")});
    const int widths[6] = {13, 67, 133, 133, 133, 100}; // the system's twips at 15 a pixel
    for (int c = 0; c < 6; ++c)
        grdTable->setColumnWidth(c, widths[c]);
    cmdSelect->setEnabled(false);
}

void frmRegisteredOPD::LoadRegisteredOutpatients()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    const QString current = chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString type = cmbSearch->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("BILLING"), QStringLiteral("spGlobal_RegisteredOPD"),
                                {current, type, txtSearch->text().trimmed()});
    grdTable->clearContents();
    if (rs.isEmpty()) {
        grdTable->setRowCount(1);
        SetupOutpatientGrid();
        return;
    }
    grdTable->setUpdatesEnabled(false);
    grdTable->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < 5 && c < rs.fieldCount(); ++c) {
            const QVariant v = rs.at(r, c);
            const QString text =
                c == 4 && !v.isNull() ? db::toDateTime(v).toString(QStringLiteral("MM/dd/yyyy")) : v.toString();
            grdTable->setItem(r, c + 1, new QTableWidgetItem(text));
        }
    SetupOutpatientGrid();
    grdTable->setUpdatesEnabled(true);
    grdTable->setCurrentCell(0, 1);
    cmdSelect->setEnabled(true);
}

void frmRegisteredOPD::cmdSelect_Click()
{
    const int row = grdTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? grdTable->item(row, 1) : nullptr;
    if (!item)
        return;
    Valid_ = true;
    ResultCode_ = item->text();
    accept();
}

bool frmRegisteredOPD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == txtSearch && key == Qt::Key_Down) {
            if (grdTable->rowCount() > 0)
                grdTable->setCurrentCell(0, 1);
            grdTable->setFocus();
            return true;
        }
        if (watched == grdTable && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (cmdSelect->isEnabled())
                cmdSelect_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shared
