#pragma once

// "List of Rates": the rates of one revenue centre, found by its code or
// through the revenue-code lookup. It writes nothing; no window opens it.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace assessment {

class frmRates : public QDialog {
    Q_OBJECT
public:
    explicit frmRates(core::AppContext& ctx, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate(); // to the screen's top-left corner
    void cmdSearch_Click();
    void cmdClose_Click();

    QLineEdit* txtRevenueID;
    QPushButton* cmdSearch;
    QLineEdit* txtRevenueCenter;
    QGroupBox* fraList;
    QTableWidget* grdRates;
    QPushButton* cmdClose;

protected:
    bool event(QEvent* e) override;

private:
    core::AppContext& ctx_;
};

} // namespace assessment
