#pragma once

#include <QDialog>

class QTableWidget;
class QToolButton;

namespace core {
class AppContext;
}

namespace shared {

// The credit-memo remarks picker: lists STATION..sp_Nurse_Get_CMRemarks; a double click or
// Enter on a row picks its remark and closes, Exit closes without picking.
class frmCMRemarks : public QDialog {
    Q_OBJECT
public:
    explicit frmCMRemarks(core::AppContext& ctx, QWidget* parent = nullptr);

    void LoadCMRemarks();
    // The remark picked last; kept across showings, so an Exit gives the previous pick again.
    QString SelectedRemarks() const { return selected_; }

    QTableWidget* grdRemarks = nullptr;
    QToolButton* cmdExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int row);

    core::AppContext& ctx_;
    QString selected_;
};

} // namespace shared
