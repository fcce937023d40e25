#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace charges {

class frmReceivable;

// "List of Receivable Charges": the receivable charges posted for the patient
// of the older receivable window, from which one charge at a time is revoked
// (a double click or Select) by the employee's cancel right and a validated
// user with a reason, through the charge cancellation.
class frmListReceivable : public QDialog {
    Q_OBJECT
public:
    frmListReceivable(core::AppContext& ctx, frmReceivable& source, QWidget* parent = nullptr);

    // Lists Hemodialysis..spHemo_ShowReceivable of the admission; an empty
    // result empties the list.
    void ListCharges();
    // Revokes the charge of the list's current row.
    void CancelCharges();
    // Whether the department draws from stock; sets LocationID and
    // StockcardRevenueid (both empty for another department).
    bool IsStockRevenue(const QString& revenueCode);

    QString LocationID;
    QString StockcardRevenueid;

    QTableWidget* grdCharges;
    QLabel* lblNote;
    QPushButton* cmdSelect;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
    frmReceivable& source_;
};

} // namespace charges
