#include "shell/frmUserLogs.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "patients/PatientListCells.h"
#include "shell/frmTrails.h"
#include "ui/ErrorBoundary.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

constexpr int kColumns = 14;

// The grid's column widths in pixels (twips / 15): the first hidden, the last the grid's own.
void setWidths(QTableWidget* grid)
{
    grid->setColumnHidden(0, true);
    grid->setColumnWidth(1, 1200 / 15);
    grid->setColumnWidth(2, 1300 / 15);
    grid->setColumnWidth(3, 4500 / 15);
    for (int c = 4; c <= 12; ++c)
        grid->setColumnWidth(c, 2500 / 15);
}

} // namespace

frmUserLogs::frmUserLogs(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("User Logs"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* options = new QGroupBox(QStringLiteral("Searching Option"), this);
    auto* lblUser = new QLabel(QStringLiteral("Search UserID"), options);
    txtUserID = new QLineEdit(options);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    lblUser->setBuddy(txtUserID);
    auto* range = new QGroupBox(QStringLiteral("Date Range"), options);
    dptStart = todayPicker(range, "dptStart");
    dptEnd = todayPicker(range, "dptEnd");
    auto* rangeRow = new QHBoxLayout(range);
    rangeRow->addWidget(dptStart);
    rangeRow->addWidget(new QLabel(QStringLiteral("to"), range));
    rangeRow->addWidget(dptEnd);
    auto* optionsRow = new QHBoxLayout(options);
    optionsRow->addWidget(lblUser);
    optionsRow->addWidget(txtUserID);
    optionsRow->addWidget(range);
    optionsRow->addStretch();

    auto* details = new QGroupBox(QStringLiteral("Details"), this);
    MSHFlexGrid1 = new QTableWidget(0, kColumns, details);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->verticalHeader()->hide();
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWidths(MSHFlexGrid1);
    MSHFlexGrid1->setEnabled(false);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(MSHFlexGrid1);

    cmdPrint = new QPushButton(QStringLiteral("&Print Logs"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdPrint, cmdClose})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(details, 1);
    layout->addLayout(buttons);
    resize(1000, 560);

    ui::connectGuarded(ctx_, cmdPrint, &QPushButton::clicked, this, QStringLiteral("load the user logs"),
                       [this] { LoadLoginHistory(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmUserLogs::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    ui::guarded(ctx_, this, QStringLiteral("load the user logs"), [this] { LoadLoginHistory(); });
}

void frmUserLogs::LoadLoginHistory()
{
    MSHFlexGrid1->setRowCount(0);
    MSHFlexGrid1->setEnabled(false);
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("sp_Load_Hemo_UserLogs"),
                                {dptStart->date(), dptEnd->date(), txtUserID->text().trimmed()});
    QStringList headers = rs.fields().mid(0, kColumns);
    while (headers.size() < kColumns)
        headers.append(QString());
    MSHFlexGrid1->setHorizontalHeaderLabels(headers);
    if (rs.isEmpty())
        return;
    const int columns = qMin(rs.fieldCount(), kColumns);
    MSHFlexGrid1->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        for (int c = 0; c < columns; ++c)
            MSHFlexGrid1->setItem(r, c, new QTableWidgetItem(patients::listCellText(rs.at(r, c))));
    MSHFlexGrid1->setEnabled(true);
}

} // namespace shell
