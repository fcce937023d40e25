#pragma once

#include "charges/ChargeCancellation.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace charges {

// Asks `question` (Yes, No), then the user validation with a reason; on Yes
// and an accepted validation fills the order's validated user and reason and
// answers True.
bool ConfirmCancellation(core::AppContext& ctx, QWidget* parent, const QString& question, Cancellation& order);

// The cancellation of a request: shows the live charges of RequestNum (set
// before the window is shown, not modal) and cancels the request with them,
// after the question and the validated user's reason: the charges reversed
// as the charge window cancels them, the request revoked, in one transaction.
class frmCancellation : public QDialog {
    Q_OBJECT
public:
    explicit frmCancellation(core::AppContext& ctx, QWidget* parent = nullptr);

    QString RequestNum;

    // Reads the request's lines (Hemodialysis..spKidney_LoadRequest).
    void LoadRequest();
    void cmdCancel_Click();

    QLabel* lblRequest;
    QTableWidget* grdItems;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;

    QList<PostedLine> lines;
    QString patientName;
    QString idNum;
    QString roomId;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
};

} // namespace charges
