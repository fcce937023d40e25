#include "registration/frmCashPatients.h"
#include "registration/ListGrid.h"

#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "registration/frmWalkIn.h"
#include "shared/ProcedureBuilders.h"
#include "shared/clsOutpatientSearch.h"
#include "ui/ErrorBoundary.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace registration {

frmCashPatients::frmCashPatients(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Search Cash Patients"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    auto* band = new QLabel(QStringLiteral("Cash Patients    "), this);
    band->setStyleSheet(QStringLiteral("background: rgb(0, 0, 128); color: white; font-weight: bold;"));
    band->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    outer->addWidget(band);
    auto* top = new QHBoxLayout;
    cmbPatientType = new QComboBox(this);
    cmbPatientType->addItems({QStringLiteral("WALK-IN"), QStringLiteral("OUTPATIENT"), QStringLiteral("INPATIENT")});
    top->addWidget(cmbPatientType);
    lblPatient = new QLabel(QStringLiteral("Search record of "), this);
    top->addWidget(lblPatient, 1);
    outer->addLayout(top);
    auto* row = new QHBoxLayout;
    cmbSearch = new QComboBox(this);
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Cash Patient #")});
    row->addWidget(cmbSearch);
    txtSearch = new QLineEdit(this);
    row->addWidget(txtSearch, 1);
    outer->addLayout(row);
    auto* list = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* ll = new QVBoxLayout(list);
    grdTable = makeListGrid(list);
    ll->addWidget(grdTable);
    outer->addWidget(list, 1);
    auto* buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("&Add Patient"), this);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addWidget(cmdAdd);
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    components::KeyPressFilter::install(txtSearch, [](int key) { return components::KeyFilter().AllUppers(key); });
    for (QWidget* w : std::initializer_list<QWidget*>{cmbPatientType, txtSearch, grdTable})
        w->installEventFilter(this);
    connect(cmbPatientType, &QComboBox::currentIndexChanged, this,
            [this](int index) { cmdAdd->setEnabled(index == 0); });
    ui::connectGuarded(ctx_, cmdAdd, &QPushButton::clicked, this, QStringLiteral("add a walk-in patient"),
                       [this] { cmdAdd_Click(); });
    ui::connectGuarded(ctx_, cmdSelect, &QPushButton::clicked, this, QStringLiteral("select the patient"),
                       [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(grdTable, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect->click();
    });
    SetupCashPatientGrid();
}

void frmCashPatients::setPatientRecord(const QString& text)
{
    lblPatient->setText(text);
}

void frmCashPatients::SetupCashPatientGrid()
{
    grdTable->clear();
    grdTable->setColumnCount(5);
    grdTable->setRowCount(1);
    grdTable->setHorizontalHeaderLabels({QString(), QStringLiteral("Adm #"), QStringLiteral("Last Name"),
                                         QStringLiteral("First Name"), QStringLiteral("Middle Name")});
    const int widths[] = {200, 1000, 2500, 2500, 2500};
    for (int c = 0; c < 5; ++c)
        grdTable->setColumnWidth(c, widths[c] / 15);
    cmdSelect->setEnabled(false);
}

void frmCashPatients::SearchCashPatients()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    const shared::ProcedureCall call =
        shared::spGlobalWalkIn(QString::number(cmbSearch->currentIndex()), txtSearch->text().trimmed());
    const db::Recordset rs = call.execute(ctx_.db());
    SetupCashPatientGrid();
    if (rs.isEmpty())
        return;
    grdTable->setUpdatesEnabled(false);
    grdTable->setRowCount(rs.recordCount());
    const char* const fields[] = {"HospNum", "LastName", "FirstName", "MiddleName"};
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < 4; ++c)
            grdTable->setItem(r, c + 1, new QTableWidgetItem(rs.at(r, QString::fromLatin1(fields[c])).toString()));
    grdTable->setUpdatesEnabled(true);
    grdTable->setCurrentCell(0, 1);
    cmdSelect->setEnabled(true);
}

void frmCashPatients::txtSearch_Enter()
{
    switch (cmbPatientType->currentIndex()) {
    case 0:
        SearchCashPatients();
        break;
    case 1: {
        shared::clsOutpatientSearch search(ctx_);
        if (search.ValidatePatient(txtSearch->text(), this)) {
            resultCode_ = search.IDNumber();
            cmdSelect_Click();
        }
        break;
    }
    case 2:
        if (!ctx_.gFinderDialog)
            throw std::runtime_error("The patient finder is not connected.");
        if (ctx_.gFinderDialog->ValidateAdmission(QString(), txtSearch->text())) {
            resultCode_ = ctx_.gFinderDialog->Admission().IDNumber;
            cmdSelect_Click();
        }
        break;
    default:
        break;
    }
}

void frmCashPatients::cmdSelect_Click()
{
    const int type = cmbPatientType->currentIndex();
    patientType_ = type == 0 ? QStringLiteral("C") : type == 1 ? QStringLiteral("O") : QStringLiteral("I");
    valid_ = true;
    if (type == 0) {
        QTableWidgetItem* item = grdTable->currentRow() >= 0 ? grdTable->item(grdTable->currentRow(), 1) : nullptr;
        resultCode_ = item ? item->text() : QString();
    }
    done(QDialog::Accepted);
}

void frmCashPatients::cmdClose_Click()
{
    valid_ = false;
    done(QDialog::Rejected);
}

void frmCashPatients::cmdAdd_Click()
{
    frmWalkIn entry(ctx_, this);
    ui::runModal(ctx_, entry);
}

bool frmCashPatients::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (watched == cmbPatientType) {
        const QString t = k->text().toUpper();
        const int pick = t == QStringLiteral("W")   ? 0
                         : t == QStringLiteral("O") ? 1
                         : t == QStringLiteral("I") ? 2
                                                    : -1;
        if (pick >= 0)
            cmbPatientType->setCurrentIndex(pick);
        if (pick >= 0 || enter) {
            txtSearch->setFocus();
            return true;
        }
        return false;
    }
    if (watched == txtSearch && enter) {
        ui::guarded(ctx_, this, QStringLiteral("search the patients"), [this] { txtSearch_Enter(); });
        return true;
    }
    if (watched == txtSearch && k->key() == Qt::Key_Down) {
        grdTable->setCurrentCell(0, 1);
        grdTable->setFocus();
        return true;
    }
    if (watched == grdTable && enter) {
        if (cmdSelect->isEnabled())
            cmdSelect->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace registration
