#include "charges/frmReceivable.h"

#include "charges/ReceivablePatient.h"
#include "charges/frmARPatients.h"
#include "charges/frmListReceivable.h"
#include "core/AppContext.h"
#include "core/Money.h"
#include "db/Connection.h"
#include "packages/AdmissionPackagePicker.h"
#include "shared/PatientLookups.h"
#include "ui/BoundGrid.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

namespace {

const QStringList kHeadings = {QStringLiteral("# "),       QStringLiteral("Dept.Code"),
                               QStringLiteral("Code "),    QStringLiteral(" Particular    "),
                               QStringLiteral("Price "),   QStringLiteral("Quantity"),
                               QStringLiteral("Amount "),  QStringLiteral(" Stat "),
                               QStringLiteral(" Location")};

QLineEdit* shownBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

frmReceivable::frmReceivable(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmReceivable"));
    setWindowTitle(QStringLiteral("Receivable Entry"));
    auto* outer = new QVBoxLayout(this);

    auto* patient = new QGroupBox(QStringLiteral("Patient"), this);
    auto* grid = new QGridLayout(patient);
    optType[0] = new QRadioButton(QStringLiteral("Out Patient"), patient);
    optType[0]->setObjectName(QStringLiteral("optType0"));
    optType[1] = new QRadioButton(QStringLiteral("In Patient"), patient);
    optType[1]->setObjectName(QStringLiteral("optType1"));
    auto* types = new QHBoxLayout;
    types->addWidget(optType[0]);
    types->addWidget(optType[1]);
    types->addStretch(1);
    grid->addLayout(types, 0, 0, 1, 4);
    txtSname = new QLineEdit(patient);
    txtSname->setObjectName(QStringLiteral("txtSname"));
    txtSname->installEventFilter(this);
    grid->addWidget(new QLabel(QStringLiteral("Patient Name"), patient), 1, 0);
    grid->addWidget(txtSname, 1, 1, 1, 3);
    txtHospNum = shownBox(patient, "txtHospNum");
    txtIDNum = shownBox(patient, "txtIDNum");
    txtRoom = shownBox(patient, "txtRoom");
    grid->addWidget(new QLabel(QStringLiteral("Hospital #"), patient), 2, 0);
    grid->addWidget(txtHospNum, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Admission #"), patient), 2, 2);
    grid->addWidget(txtIDNum, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Room"), patient), 3, 0);
    grid->addWidget(txtRoom, 3, 1);
    outer->addWidget(patient);

    grdTable = new QTableWidget(this);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->verticalHeader()->setVisible(false);
    ui::setEmptyLayout(grdTable, kHeadings, 11);
    grdTable->setColumnWidth(3, 4000 / 15);
    grdTable->setColumnHidden(9, true);
    grdTable->setColumnHidden(10, true);
    grdTable->setEnabled(false);
    outer->addWidget(grdTable, 1);

    auto* bottom = new QHBoxLayout;
    cmdPackage = new QPushButton(QStringLiteral("HEMO Package"), this);
    cmdPackage->setObjectName(QStringLiteral("cmdPackage"));
    cmdListCharges = new QPushButton(QStringLiteral("List of Charges"), this);
    cmdListCharges->setObjectName(QStringLiteral("cmdListCharges"));
    txtGross = shownBox(this, "txtGross");
    txtGross->setAlignment(Qt::AlignRight);
    txtGross->setMaximumWidth(140);
    bottom->addWidget(cmdPackage);
    bottom->addWidget(cmdListCharges);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Gross"), this));
    bottom->addWidget(txtGross);
    outer->addLayout(bottom);
    for (QPushButton* b : {cmdPackage, cmdListCharges})
        b->setAutoDefault(false);
    resize(820, 520);

    ui::connectGuarded(ctx_, cmdListCharges, &QPushButton::clicked, this, QStringLiteral("list the charges"),
                       [this] { cmdListCharges_Click(); });
    ui::connectGuarded(ctx_, cmdPackage, &QPushButton::clicked, this, QStringLiteral("load a package"),
                       [this] { cmdPackage_Click(); });
}

frmReceivable::~frmReceivable() = default;

frmARPatients& frmReceivable::picker()
{
    if (!picker_)
        picker_ = std::make_unique<frmARPatients>(ctx_, this);
    return *picker_;
}

void frmReceivable::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmReceivable::hideEvent(QHideEvent* event)
{
    ctx_.flow.gPackageForReceivable = false;
    QDialog::hideEvent(event);
}

void frmReceivable::Form_Load()
{
    ctx_.flow.gPackageForReceivable = true;
}

void frmReceivable::txtSname_KeyPress(int key)
{
    // Unlike the receivable entry window it asks no patient type: none chosen is an in-patient.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const bool outpatient = optType[0]->isChecked();
    const auto picked = PickReceivableAdmission(ctx_, this, picker(), txtSname->text(), outpatient);
    if (!picked)
        return;
    txtIDNum->setText(picked->idNum);
    grdTable->setEnabled(true);
    if (const auto& patient = picked->patient) {
        txtSname->setText(patient->patientName);
        txtIDNum->setText(patient->idNum);
        txtHospNum->setText(patient->hospNum);
    }
    if (outpatient) {
        txtRoom->setText(QStringLiteral("OPD"));
        return;
    }
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(
        QStringLiteral("Select roomid from patient_data..tbpatient where idnum = ?"), 1, {picked->idNum});
    txtRoom->setText(rs.isEmpty() ? QString() : rs.text(QStringLiteral("roomid")).trimmed());
}

void frmReceivable::cmdListCharges_Click()
{
    if (txtIDNum->text().trimmed().isEmpty()) {
        ctx_.messages->information(this, QStringLiteral("No Patient Found."), QStringLiteral("Message Alert"));
        return;
    }
    frmListReceivable list(ctx_, *this, this);
    ui::runModal(ctx_, list);
}

void frmReceivable::cmdPackage_Click()
{
    ctx_.flow.gPackageForReceivable = true;
    // The picker copies into an entry-grid model: the grid's rows go there and
    // come back with the package's items.
    ui::EntryGridModel m;
    m.reset(kHeadings, grdTable->columnCount());
    while (m.rows() > 1)
        m.removeRow(m.rows() - 1);
    for (int r = 0; r < grdTable->rowCount(); ++r) {
        m.appendRow();
        for (int c = 0; c < grdTable->columnCount(); ++c)
            m.setCell(r + 1, c, ui::cellText(grdTable, r, c));
    }
    if (m.rows() == 1)
        m.appendRow();
    if (!listPackage_)
        listPackage_ = std::make_unique<packages::frmListPackage>(ctx_, this);
    listPackage_->SourceGrid = &m;
    listPackage_->ShowPicker();
    listPackage_->SourceGrid = nullptr;
    grdTable->setRowCount(m.rows() - 1);
    for (int r = 1; r < m.rows(); ++r)
        for (int c = 0; c < grdTable->columnCount(); ++c) {
            QTableWidgetItem* item = grdTable->item(r - 1, c);
            if (!item)
                grdTable->setItem(r - 1, c, item = new QTableWidgetItem);
            item->setText(m.cell(r, c));
        }
    ComputeGrandTotal();
}

void frmReceivable::ComputeGrandTotal()
{
    core::Money total;
    for (int r = 0; r < grdTable->rowCount(); ++r)
        total = total + ui::leadingNumber(ui::cellText(grdTable, r, 6));
    txtGross->setText(total.format(QStringLiteral("0.00")));
}

bool frmReceivable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSname && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ui::guarded(ctx_, this, QStringLiteral("search the patient"), [&] { txtSname_KeyPress(k); });
            return true;
        }
        // A name is typed upper-cased.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            txtSname->insert(key->text().toUpper());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace charges
