#include "charges/frmARPatients.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

namespace {
// Twips to pixels at the usual 15 twips a pixel.
int px(int twips)
{
    return twips / 15;
}
} // namespace

frmARPatients::frmARPatients(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmARPatients"));
    setWindowTitle(QStringLiteral("Search Patient"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->setEditable(false);
    searchRow->addWidget(cmbSearch);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), this));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    searchRow->addWidget(txtSearch, 1);
    layout->addLayout(searchRow);
    auto* frame = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    grdTable = new QTableWidget(0, 6, frame);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTable->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTable->verticalHeader()->setFixedWidth(px(100) + 1);
    grdTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frameLayout->addWidget(grdTable);
    layout->addWidget(frame, 1);
    auto* buttons = new QHBoxLayout;
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    cmdSelect->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    resize(px(100 + 1200 + 1200 + 3000 + 1800 + 1500 + 1800) + 60, 380);

    ui::connectGuarded(ctx_, txtSearch, &QLineEdit::returnPressed, this, QStringLiteral("search the patients"),
                       [this] { SearchReceivablePatients(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(grdTable, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    SetupPatientList();
}

void frmARPatients::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("search the patients"), [this] { Form_Load(); });
}

void frmARPatients::Form_Load()
{
    cmbSearch->clear();
    cmbSearch->addItems({QStringLiteral("Admission#"), QStringLiteral("Hospital#"), QStringLiteral("LastName")});
    Valid = false;
    cmbSearch->setCurrentIndex(2);
    txtSearch->setText(SearchText);
    grdTable->setRowCount(0);
    SearchReceivablePatients();
}

void frmARPatients::SetupPatientList()
{
    grdTable->setHorizontalHeaderLabels({QStringLiteral("Hospital Num"), QStringLiteral("Adm. Num"),
                                         QStringLiteral("Patient Name"), QStringLiteral("Adm. Date"),
                                         QStringLiteral("Charging Status"), QStringLiteral("Discharge Date ")});
    const int widths[] = {1200, 1200, 3000, 1800, 1500, 1800};
    for (int c = 0; c < 6; ++c)
        grdTable->setColumnWidth(c, px(widths[c]));
}

void frmARPatients::SearchReceivablePatients()
{
    // The search text goes as typed; the kind of search chosen is not consulted.
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SearchPatient"),
                                {PatientType.trimmed(), txtSearch->text()});
    // An empty result empties the list, so that Select cannot return a patient of an earlier search.
    grdTable->setRowCount(0);
    SetupPatientList();
    if (rs.isEmpty())
        return;
    grdTable->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < 6 && c < rs.fieldCount(); ++c) {
            const QVariant v = rs.at(r, c);
            grdTable->setItem(r, c, new QTableWidgetItem(v.isNull() ? QString() : v.toString()));
        }
    ui::widenToContents(grdTable); // the designed widths cut "Hospital Num" and "Charging Status"
    grdTable->setCurrentCell(0, 0);
}

void frmARPatients::cmdSelect_Click()
{
    const int row = grdTable->currentRow();
    if (row < 0 || row >= grdTable->rowCount() || !grdTable->item(row, 1))
        return; // nothing to select: Valid stays False
    Valid = true;
    IdNum = grdTable->item(row, 1)->text();
    accept();
}

} // namespace charges
