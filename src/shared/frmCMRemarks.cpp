#include "shared/frmCMRemarks.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace shared {

frmCMRemarks::frmCMRemarks(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("CM Remarks"));
    setModal(true);
    auto* heading = new QLabel(QStringLiteral("List of CM Remarks"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    grdRemarks = new QTableWidget(0, 1, this);
    grdRemarks->setObjectName(QStringLiteral("grdRemarks"));
    grdRemarks->setHorizontalHeaderLabels({QStringLiteral("Remarks")});
    grdRemarks->horizontalHeader()->setStretchLastSection(true);
    grdRemarks->verticalHeader()->hide();
    grdRemarks->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRemarks->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRemarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRemarks->installEventFilter(this);
    connect(grdRemarks, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });

    cmdExit = new QToolButton(this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setText(QStringLiteral("Exit"));
    cmdExit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(cmdExit, &QToolButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grdRemarks);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(420, 320);
}

void frmCMRemarks::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("load the credit-memo remarks"), [this] { LoadCMRemarks(); });
}

void frmCMRemarks::LoadCMRemarks()
{
    grdRemarks->setRowCount(0);
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Get_CMRemarks"), {7});
    const int column = rs.fieldCount() > 1 ? 1 : 0; // the second column holds the remark
    for (int r = 0; r < rs.recordCount(); ++r) {
        grdRemarks->insertRow(r);
        grdRemarks->setItem(r, 0, new QTableWidgetItem(rs.at(r, column).toString()));
    }
    grdRemarks->setEnabled(grdRemarks->rowCount() > 0);
    if (grdRemarks->rowCount() > 0) {
        grdRemarks->setCurrentCell(0, 0);
        grdRemarks->setFocus();
    }
}

bool frmCMRemarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdRemarks && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && grdRemarks->currentRow() >= 0) {
            pick(grdRemarks->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCMRemarks::pick(int row)
{
    const QTableWidgetItem* item = grdRemarks->item(row, 0);
    if (!item)
        return;
    selected_ = item->text();
    accept();
}

} // namespace shared
