#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace shell {

// "User Logs": the unit's log-in rows for a period and a user, read through
// HemoDialysis..sp_Load_Hemo_UserLogs and shown as they come in a 14-column grid.
class frmUserLogs : public QDialog {
    Q_OBJECT
public:
    explicit frmUserLogs(core::AppContext& ctx, QWidget* parent = nullptr);

    // Refills the grid (also "&Print Logs", which prints nothing).
    void LoadLoginHistory();

    QLineEdit* txtUserID = nullptr;
    QDateEdit* dptStart = nullptr;
    QDateEdit* dptEnd = nullptr;
    QTableWidget* MSHFlexGrid1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
    bool loaded_ = false;
};

} // namespace shell
