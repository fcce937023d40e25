#include "charges/frmCancelList.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ProcedureBuilders.h"
#include "ui/ErrorBoundary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace charges {

frmCancelList::frmCancelList(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmCancelList"));
    setWindowTitle(QStringLiteral("Search Request to Cancel"));
    auto* outer = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    cboSearch = new QComboBox(this);
    cboSearch->addItems(
        {QStringLiteral("Request No."), QStringLiteral("Patient Name"), QStringLiteral("Admission No.")});
    txtSearch = new QLineEdit(this);
    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    search->addWidget(cboSearch);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmdSearch);
    outer->addLayout(search);
    grdList = new QTableWidget(0, 5, this);
    grdList->setHorizontalHeaderLabels({QStringLiteral("Request No."), QStringLiteral("Date"),
                                        QStringLiteral("Patient Name"), QStringLiteral("Admission No."),
                                        QStringLiteral("Dept.")});
    grdList->verticalHeader()->setVisible(false);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->horizontalHeader()->setStretchLastSection(true);
    outer->addWidget(grdList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    resize(720, 420);

    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("search the requests"),
                       [this] { Search(); });
    ui::connectGuarded(ctx_, txtSearch, &QLineEdit::returnPressed, this, QStringLiteral("search the requests"),
                       [this] { Search(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(grdList, &QTableWidget::cellDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmCancelList::showEvent(QShowEvent* event)
{
    Valid = false;
    ResultCode.clear();
    QDialog::showEvent(event);
}

void frmCancelList::Search()
{
    const db::Recordset rs =
        shared::spKidneyCancelList(QString::number(cboSearch->currentIndex()), txtSearch->text().trimmed())
            .execute(ctx_.db());
    grdList->clearContents();
    grdList->setRowCount(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QVariant date = rs.at(r, QStringLiteral("RequestDate"));
        const QStringList cells{
            rs.at(r, QStringLiteral("RequestNum")).toString(),
            date.isNull() ? QString() : QLocale::c().toString(date.toDateTime(), QStringLiteral("MM/dd/yyyy")),
            rs.at(r, QStringLiteral("PatientName")).toString(), rs.at(r, QStringLiteral("IdNum")).toString(),
            rs.at(r, QStringLiteral("RevenueID")).toString()};
        for (int c = 0; c < cells.size(); ++c)
            grdList->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    grdList->resizeColumnsToContents();
    if (rs.recordCount() > 0)
        grdList->setCurrentCell(0, 0);
}

void frmCancelList::cmdSelect_Click()
{
    const int row = grdList->currentRow();
    const QTableWidgetItem* code = row >= 0 ? grdList->item(row, 0) : nullptr;
    if (!code || code->text().trimmed().isEmpty())
        return;
    ResultCode = code->text().trimmed();
    Valid = true;
    accept();
}

void frmCancelList::cmdClose_Click()
{
    Valid = false;
    reject();
}

} // namespace charges
