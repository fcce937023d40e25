#pragma once

// The issued-items list (DispenseLog.IssuedItems): what the stock card shows as
// issued to an admission and not yet given back, by charge slip and item, from
// which the user picks the item being returned. One instance serves the run
// (IssuedItems::instance, kept in ctx.gIssuedItems).

#include "db/Recordset.h"

#include <QDialog>
#include <QString>

class QLabel;
class QTableWidget;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

class IssuedItems {
public:
    explicit IssuedItems(core::AppContext& ctx) : ctx_(ctx) {}
    static IssuedItems& instance(core::AppContext& ctx);

    db::Connection* Connection = nullptr; // the shared connection when not set
    bool DrugsORCSR = true;               // True lists medicines, False supplies

    // Lists everything issued to the admission and answers the code of the
    // item picked, or an empty text when nothing is picked.
    QString ListIssuedbyDrugs(const QString& admission, const QString& title);
    // Lists what was issued to the admission on the charge slip; the name box
    // gives the list's title the patient's name.
    QString ShowList(const QString& admission, const QString& chargeSlip, const QLabel* nameBox);

    // The charge slip and the quantity still issued (issued less returned) of
    // the item last picked; empty and 0 when nothing was picked.
    QString ChargeSlip;
    double IssuedQuantity = 0;

    // The lines the lists show: ChargeSlip, TransDate, ItemID, Description,
    // Issued (issued less returned, above 0), oldest first, of what was issued from
    // `location` (the pharmacy's "20", the supply room's "21": the stock the returns
    // window takes items back to). An empty slip: every slip.
    static db::Recordset issuedLines(db::Connection& c, const QString& admission, const QString& revenue,
                                     const QString& location, const QString& chargeSlip = QString());

private:
    QString pick(const QString& admission, const QString& chargeSlip, const QString& title);
    core::AppContext& ctx_;
};

// The list window: Enter or a double click picks the current line, Escape
// closes without a pick.
class IssuedItemsWindow : public QDialog {
    Q_OBJECT
public:
    IssuedItemsWindow(const db::Recordset& lines, const QString& title, QWidget* parent = nullptr);

    QTableWidget* grdItems;
    QLabel* lblCount;

    void pick(int row);
    int pickedRow() const { return picked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int picked_ = -1;
};

} // namespace components
