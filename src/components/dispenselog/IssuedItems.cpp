#include "components/dispenselog/IssuedItems.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace components {

IssuedItems& IssuedItems::instance(core::AppContext& ctx)
{
    if (!ctx.gIssuedItems)
        ctx.gIssuedItems = std::make_shared<IssuedItems>(ctx);
    return *ctx.gIssuedItems;
}

db::Recordset IssuedItems::issuedLines(db::Connection& c, const QString& admission, const QString& revenue,
                                       const QString& location, const QString& chargeSlip)
{
    // Issues are negative movements; a returned line (positive) under the same
    // slip and item takes its quantity back.
    QString sql = QStringLiteral(
        "SELECT RefNum AS ChargeSlip, MIN(TransDate) AS TransDate, ItemID, MAX(Description) AS Description, "
        "SUM(-COALESCE(Quantity, 0)) AS Issued FROM INVENTORY..tbInvStockCard WHERE IdNum = ? AND RevenueID = ? "
        "AND LocationID = ?");
    QVariantList params{admission.trimmed(), revenue, location};
    if (!chargeSlip.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND RefNum = ?");
        params.append(chargeSlip.trimmed());
    }
    sql += QStringLiteral(" GROUP BY RefNum, ItemID HAVING SUM(-COALESCE(Quantity, 0)) > 0 "
                          "ORDER BY MIN(TransDate), RefNum, ItemID");
    return c.query(sql, params);
}

QString IssuedItems::ListIssuedbyDrugs(const QString& admission, const QString& title)
{
    return pick(admission, QString(), title);
}

QString IssuedItems::ShowList(const QString& admission, const QString& chargeSlip, const QLabel* nameBox)
{
    QString title = QStringLiteral("Issued on ") + chargeSlip.trimmed();
    if (nameBox && !nameBox->text().trimmed().isEmpty())
        title += QStringLiteral(" - ") + nameBox->text().trimmed();
    return pick(admission, chargeSlip, title);
}

QString IssuedItems::pick(const QString& admission, const QString& chargeSlip, const QString& title)
{
    ChargeSlip.clear();
    IssuedQuantity = 0;
    db::Connection& c = Connection ? *Connection : ctx_.db();
    const db::Recordset lines = issuedLines(c, admission, DrugsORCSR ? QStringLiteral("PH") : QStringLiteral("CS"),
                                            DrugsORCSR ? QStringLiteral("20") : QStringLiteral("21"), chargeSlip);
    IssuedItemsWindow window(lines, title, QApplication::activeWindow());
    if (ui::runModal(ctx_, window) != QDialog::Accepted || window.pickedRow() < 0)
        return QString();
    const int r = window.pickedRow();
    ChargeSlip = lines.at(r, QStringLiteral("ChargeSlip")).toString().trimmed();
    IssuedQuantity = lines.at(r, QStringLiteral("Issued")).toDouble();
    return lines.at(r, QStringLiteral("ItemID")).toString().trimmed();
}

IssuedItemsWindow::IssuedItemsWindow(const db::Recordset& lines, const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setModal(true);
    resize(720, 360);
    grdItems = new QTableWidget(lines.recordCount(), 5, this);
    grdItems->setObjectName(QStringLiteral("grdItems"));
    grdItems->setHorizontalHeaderLabels({QStringLiteral("Charge Slip"), QStringLiteral("Date Issued"),
                                         QStringLiteral("Code"), QStringLiteral("Description"),
                                         QStringLiteral("Qty. Issued")});
    grdItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItems->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItems->verticalHeader()->hide();
    grdItems->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int r = 0; r < lines.recordCount(); ++r) {
        const QDateTime at = lines.at(r, QStringLiteral("TransDate")).toDateTime();
        const QStringList cells{lines.at(r, QStringLiteral("ChargeSlip")).toString(),
                                at.isValid() ? at.toString(QStringLiteral("MM/dd/yyyy hh:mm AP")) : QString(),
                                lines.at(r, QStringLiteral("ItemID")).toString(),
                                lines.at(r, QStringLiteral("Description")).toString(),
                                QString::number(lines.at(r, QStringLiteral("Issued")).toDouble())};
        for (int k = 0; k < cells.size(); ++k)
            grdItems->setItem(r, k, new QTableWidgetItem(cells.at(k)));
        grdItems->item(r, 4)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grdItems->resizeColumnsToContents();
    grdItems->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    if (lines.recordCount() > 0)
        grdItems->setCurrentCell(0, 0);
    lblCount = new QLabel(lines.recordCount() > 0 ? QStringLiteral("%1 item(s) issued").arg(lines.recordCount())
                                                  : QStringLiteral("Nothing issued to return."),
                          this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdItems, 1);
    layout->addWidget(lblCount);
    grdItems->installEventFilter(this);
    connect(grdItems, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });
}

void IssuedItemsWindow::pick(int row)
{
    if (row < 0 || row >= grdItems->rowCount())
        return;
    picked_ = row;
    accept();
}

bool IssuedItemsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdItems && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pick(grdItems->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace components
