#pragma once

// "Pending Requests for Returned Items": the return requests of one admission
// with their status, and the revocation of one still pending after a
// supervisor's sign-in. Opened by the returns window, one shared instance.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace requests {

class frmPendingReturnedItems : public QDialog {
    Q_OBJECT
public:
    explicit frmPendingReturnedItems(core::AppContext& ctx, QWidget* parent = nullptr);
    static frmPendingReturnedItems& instance(core::AppContext& ctx);

    // The particulars, set by the opener before showing; IdNum is kept with
    // every blank removed (the admission number of the list and the revocation).
    void setIdNum(const QString& value);
    QString IdNum() const { return idNum_; }
    QString HospNo;
    QString Room;
    QString Station;
    QString PName;
    QString Doctor;
    QString Age;
    QString Sex;

    void Form_Load();
    void LoadPendingReturns(); // also Refresh
    void cmdRevoke_Click();

    // lblPatInfo(0) to (4) and (7) to (9); 5 and 6 are not used.
    std::array<QLabel*, 10> lblPatInfo{};
    QTableWidget* grdPending;
    QPushButton* cmdRevoke;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString cell(int row, int column) const;
    core::AppContext& ctx_;
    QString idNum_;
};

} // namespace requests
