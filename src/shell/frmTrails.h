#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace core {
class AppContext;
}

namespace shell {

// A viewer's date picker: today's date of the workstation, month first, with a calendar.
QDateEdit* todayPicker(QWidget* parent, const char* name);

// "User Audit Trails": the department audit lines of the unit (department "HD") for a period
// and a user, read through CLINICAL_AREA..LoadUserLogs. Read only.
class frmTrails : public QDialog {
    Q_OBJECT
public:
    explicit frmTrails(core::AppContext& ctx, QWidget* parent = nullptr);

    // Replaces the list with the audit lines of the dates and user shown.
    void LoadAuditTrail();
    // A click on a column header: that column becomes the sort key and the one order of
    // the list flips.
    void ListView1_ColumnClick(int column);

    QLineEdit* txtUserID = nullptr;
    QDateEdit* dptStart = nullptr;
    QDateEdit* dptEnd = nullptr;
    QPushButton* cmdPrint = nullptr; // "&Search Logs"
    QTreeWidget* ListView1 = nullptr;

    int sortKey() const { return sortKey_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

private:
    core::AppContext& ctx_;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace shell
