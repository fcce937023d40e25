#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace charges {

// "Search Request to Cancel": the requests that still have charges, searched
// by request number, patient or admission. Select (or a double click on a
// line) sets Valid True and ResultCode to the request number and closes;
// Close leaves Valid False. Both are reset every time the window shows.
class frmCancelList : public QDialog {
    Q_OBJECT
public:
    explicit frmCancelList(core::AppContext& ctx, QWidget* parent = nullptr);

    bool Valid = false;
    QString ResultCode;

    // Lists the requests of the search choice's position and the text.
    void Search();
    void cmdSelect_Click();
    void cmdClose_Click();

    QComboBox* cboSearch;
    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QTableWidget* grdList;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
};

} // namespace charges
