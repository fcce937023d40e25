#pragma once

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace assessment {

// "CASH COMMUNICATION": the paid lines of the cash references. A pick hands
// the reference (SessionContext.strORRef) and the patient's name on to the
// cash list; Adjust asks the session context to adjust a reference.
class frmCashCom : public QDialog {
    Q_OBJECT
public:
    explicit frmCashCom(core::AppContext& ctx, QWidget* parent = nullptr);

    void Form_Load();
    // Enter in txtSearch.
    void txtSearch_Enter();
    void MSHFlexCashcom_DblClick();
    void cmdOption_Click(int index);
    void mnuAdjust_Click();

    QLineEdit* txtSearch = nullptr;
    QTableWidget* MSHFlexCashcom = nullptr;
    QPushButton* cmdOption[2] = {nullptr, nullptr}; // 0 "Exit", 1 "Adjust"
    QMenu* mnuMenu = nullptr;
    QAction* mnuAdjust = nullptr;

private:
    void setUpGrid();
    void bindList(bool disableWhenEmpty);
    bool listIsEmpty() const;

    core::AppContext& ctx_;
};

// The main window's "Cash Patient": cash-communication mode on, then the cash
// communication list, modally.
void OpenCashCommunication(core::AppContext& ctx, QWidget* parent);

} // namespace assessment
